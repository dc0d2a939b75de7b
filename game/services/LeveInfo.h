#pragma once
// LeveInfo: the best stars of one level in the player's profile.

namespace game {

class LeveInfo {
  public:
    LeveInfo(int level, int starCount) : Level(level), StarCount(starCount) {}

    int Level;
    int StarCount;  // best stars reached, 0 when never won

    // Keeps the better result; returns the gain (0 when star is no better).
    int SetStar(int star);
    bool IsUnlock() const;   // the profile's next level is this one or later
    bool IsCurrent() const;  // this is the profile's next level
};

}  // namespace game
