#pragma once
// A float range [min, max].

namespace kitbase::ZMKUtility {

struct RangeFloat {
    float min = 0.0f;
    float max = 1.0f;

    float Random() const;  // uniform in [min, max] (engine::Random)
    bool InsideRange(float value) const { return min <= value && value < max; }
};

}  // namespace kitbase::ZMKUtility
