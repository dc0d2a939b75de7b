/*
 * Folds a panel by tweening its height and the arrow's angle. Awake settles the open size, OnClick
 * flips _isExpand and starts both tweens, and the two handles let the next click or destruction
 * stop them.
 */
#include "game/screens/settings/SettingBtn.h"

#include "engine/assets/FieldTable.h"
#include "engine/tween/Tween.h"

namespace ui {

void SettingBtn::Awake() {
    const engine::Node* panel = expandObj.Get();
    // A size set beforehand wins: {200, 0} is kept, and only {0, 0} takes the panel's own.
    if (panel && _originSize.x == 0 && _originSize.y == 0) _originSize = panel->sizeDelta;
}

void SettingBtn::OnClick() {
    _isExpand = !_isExpand;
    // Stopped first so that a quick second click does not leave two tweens pulling at one panel.
    size_.Kill(false);
    turn_.Kill(false);
    if (engine::Node* panel = expandObj.Get()) {
        size_ = engine::Tween::Size(panel, {_originSize.x, _isExpand ? _originSize.y : 0.0f},
                                    kDuration);
    }
    if (engine::Node* arrow = icon.Get())
        turn_ = engine::Tween::Rotate(arrow, _isExpand ? kOpenAngle : 0.0f, kDuration);
}

void SettingBtn::OnDestroy() {
    size_.Kill(false);
    turn_.Kill(false);
}

void SettingBtn::DescribeFields(engine::FieldTable<SettingBtn>& f) {
    f.Ref("expandObj", &SettingBtn::expandObj);
    f.Ref("icon", &SettingBtn::icon);
    f.Bool("_isExpand", &SettingBtn::_isExpand);
    f.Vec2("_originSize", &SettingBtn::_originSize);
    f.Method("OnClick", &SettingBtn::OnClick);
}

}  // namespace ui
