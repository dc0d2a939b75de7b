#pragma once
// Star: one star of the level clock bar, lit while the clock is at or above its threshold.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace game {

class Star : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Star>& f);
    static constexpr float kPopScale = 1.2f;
    static constexpr float kPopTime = 0.2f;

    engine::Ref<engine::Node> starGray;
    engine::Ref<engine::Node> starLight;
    float timePrecent = 0.0f;  // threshold 0..1
    bool IsShow = false;

    void CheckShowStar(float v);

  protected:
    void Awake() override;

  private:
    engine::Vec3 ownScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace game
