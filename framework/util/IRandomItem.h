#pragma once
// An item of a weighted random choice (Utils::RandomList).

namespace kitbase {

class IRandomItem {
  public:
    virtual ~IRandomItem() = default;
    virtual int Weight() const = 0;
};

}  // namespace kitbase
