#pragma once
// CurtainEffectAuto: a curtain that closes a tenth of the remaining distance each frame.
// DoCurtainEffect runs one routine of the configured type beside any already running:
//   Normal   from the origin y and height towards the targets, landing on them once the y is
//            within 0.1 of the target (the first step is taken in the call itself);
//   Reapeat  from the targets, drifting back to the target y when below it and towards the
//            origin when above it, for as long as the component runs; it waits one frame on
//            every pass, also when it has nothing to do.
// The routines end when the component is disabled or destroyed. A small clock (lerp_ = 5 x
// timer) runs each frame until lerp_ reaches 10; it and the routines' steps go to the verbose
// log only.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kitbase::ui {

enum class CurtainEffectType { Normal = 0, Reapeat = 1 };

class CurtainEffectAuto : public engine::Behaviour {
  public:
    static constexpr float kStep = 0.1f;     // share of the remaining distance closed per frame
    static constexpr float kLand = 0.1f;     // Normal lands within this of the target y
    static constexpr float kSettle = 0.01f;  // Reapeat rests within this of the target y

    float origin_pos_y = 0.0f, origin_height = 0.0f, tar_pos_y = 0.0f, tar_height = 0.0f;
    CurtainEffectType _CurtainEffectType = CurtainEffectType::Normal;
    float lerp_ = 0.0f;
    float timer = 0.0f;

    static void DescribeFields(engine::FieldTable<CurtainEffectAuto>& f);

    void DoCurtainEffect();

  protected:
    void Awake() override { _rect = engine::Ref<engine::Node>(node()); }
    void Update() override;
    void OnDisable() override;

  private:
    engine::Routine Normal();
    engine::Routine Reapeat();

    engine::Ref<engine::Node> _rect;
};

}  // namespace kitbase::ui
