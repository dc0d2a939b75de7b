#pragma once
// SMotionTween: a component that plays one tween of a node value from `from` to `to` when it
// starts and disables itself when done. DoPosition moves the local position, DoScale scales.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace ui {

class SMotionTween : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<SMotionTween>& f);
    engine::Vec3 from;
    engine::Vec3 to;
    engine::Ease easeType = engine::Ease::Linear;
    float duration = 1.0f;
    float delay = 0.0f;
    bool ignoreScale = true;
    bool isLoop = false;
    engine::LoopType loopType = engine::LoopType::Restart;
    int loopCount = -1;  // -1: for ever

    const engine::TweenHandle& Tween() const { return tween_; }
    virtual engine::Vec3 Value() const = 0;
    virtual void SetValue(engine::Vec3 value) = 0;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::TweenHandle tween_;
};

class DoPosition : public SMotionTween {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<DoPosition>& f);
    engine::Vec3 Value() const override;
    void SetValue(engine::Vec3 value) override;
};

class DoScale : public SMotionTween {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<DoScale>& f);
    engine::Vec3 Value() const override;
    void SetValue(engine::Vec3 value) override;
};

}  // namespace ui
