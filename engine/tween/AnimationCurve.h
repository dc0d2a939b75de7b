#pragma once
// AnimationCurve: keyframes joined by cubic Hermite segments, as authored in templates (an
// ease curve, a scale pulse). Outside the first and last key the curve holds their values.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time here

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);  // flat tangents

    void AddKey(Keyframe key);  // keeps the keys sorted
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    float Evaluate(float time) const;  // 0 for a curve without keys
    float Duration() const;            // time of the last key (0 without keys)

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
