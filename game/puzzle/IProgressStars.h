#pragma once
// IProgressStars: what the tray asks the level clock bar when a level is won (the lit stars).
// The board's clock bar implements it; without one a win counts no stars.

namespace game {

class IProgressStars {
  public:
    virtual ~IProgressStars() = default;
    virtual int GetStars() const = 0;
};

}  // namespace game
