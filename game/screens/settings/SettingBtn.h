#pragma once
// SettingBtn: a button that folds a panel open and shut: over 0.3 s the panel grows to its
// template height or shrinks to 0, and the arrow icon turns to -90 degrees (open) or back.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace ui {

class SettingBtn : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<SettingBtn>& f);
    static constexpr float kDuration = 0.3f;
    static constexpr float kOpenAngle = -90.0f;

    engine::Ref<engine::Node> expandObj;
    engine::Ref<engine::Node> icon;
    bool _isExpand = false;
    engine::Vec2 _originSize{0, 0};  // the panel's open size; its template size when left 0

    void OnClick();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::TweenHandle size_;
    engine::TweenHandle turn_;
};

}  // namespace ui
