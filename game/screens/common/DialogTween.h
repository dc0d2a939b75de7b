#pragma once
// DialogTween: slides a dialog in when it starts and out again on Back, which then closes the
// dialog's group on its view stack.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace ui {

enum class DialogTweenType { FromRight = 0, FromBottom = 1 };

class DialogTween : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<DialogTween>& f);
    DialogTweenType tweenType = DialogTweenType::FromRight;
    float offset = 1100.0f;
    float duration = 0.3f;
    engine::Ease ease = engine::Ease::OutBack;
    engine::Ref<engine::Node> target;  // null: this node
    float delay = 0.0f;

    void Back();
    bool IsSliding() const { return tween_.IsPlaying(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Node* Target() const;
    engine::Vec2 OutPosition() const;

    engine::Vec2 home_;  // where the dialog rests
    engine::TweenHandle tween_;
};

}  // namespace ui
