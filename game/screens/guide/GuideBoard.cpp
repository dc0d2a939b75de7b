/*
 * Runs the tutorial as a small state machine keyed by the level being played. OnUIShow resets the
 * state, initialises the controller and picks the level's first step; on levels 1 and 2
 * "SquareClick" events then drive it on. Steps with a target go through PointAt, which sets
 * finger, text and hole together, and those without fall back to OpenAll. Every exit goes through
 * CloseSelf, where closing_ keeps a second close or a late click from acting.
 */
#include "game/screens/guide/GuideBoard.h"

#include <exception>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/puzzle/DataController.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/guide/GuideTargets.h"
#include "game/services/GameEvents.h"

namespace ui {

namespace {

using kitbase::localization::LocalizedUtil;

void SetShown(engine::Behaviour* b, bool shown) {
    if (b) b->node()->SetActive(shown);
}

}  // namespace

void GuideBoard::Show() {
    if (Ins()) return;  // one guide at a time
    game::MenuStack* menu = game::MenuStack::Ins();
    if (!menu) {
        engine::Log::Error("[Guide] no menu stack");
        return;
    }
    try {
        menu->Overlay(std::vector<std::string>{kPath});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Guide] ") + e.what());
    }
}

void GuideBoard::OnUIShow(const kitbase::ui::UIArgs& args) {
    SingleUiBehaviour<GuideBoard>::OnUIShow(args);
    closing_ = false;
    // State is rebuilt on each show, so an instance shown again starts at step 0 with no steps
    // left from before.
    cur_step_index = 0;
    _guide_steps.clear();
    for (size_t k = 0; k < _targets.size(); ++k) _guide_steps[static_cast<int>(k)] = _targets[k];
    try {
        // Thrown here so that a missing controller takes the same log-and-close path as a failure
        // inside Init.
        if (!_GuideController) throw GuideInitError("no guide controller");
        _GuideController->Init();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Guide] ") + e.what());
        CloseSelf();
        return;
    }
    cur_lv = game::DataController::Instance()->PlayedLevel();
    switch (cur_lv) {
        case 1:
            ShowStep(0);
            Listen();
            return;
        case 2:
            OpenAll();
            Listen();
            return;
        case 3:
        case 4: {
            const bool tips = cur_lv == 3;
            if (engine::Prefs::HasKey(tips ? "guide_3" : "guide_4")) {
                CloseSelf();
                return;
            }
            engine::Node* t = GuideTargets::GetGuideTargetRect(tips ? GuideStepType::Tips
                                                                    : GuideStepType::Refresh);
            // The zero point for a missing target is never shown, since PointAt hides the finger
            // when t is null.
            const engine::Vec2 tip = t ? t->WorldPosition() + kPropFingerOffset : engine::Vec2{};
            PointAt(t, tip, tips ? "GUIDECONTROLLERS_NOVICE_2" : "GUIDECONTROLLERS_NOVICE_3");
            return;
        }
        default:
            CloseSelf();  // no step of this level: a mask would only block the board
    }
}

void GuideBoard::OnUIClose() {
    StopListening();
    SingleUiBehaviour<GuideBoard>::OnUIClose();
}

void GuideBoard::OnDisable() {
    StopListening();
}

void GuideBoard::Listen() {
    // Drops an earlier registration first; otherwise one tile click could advance two steps.
    StopListening();
    squareListener_ = game::GameEvents::Register("SquareClick", [this] { OnSquareClick(); });
}

void GuideBoard::StopListening() {
    // An id of 0 means nothing is registered, so close, disable and CloseSelf may each call this
    // in any order.
    if (squareListener_) game::GameEvents::Remove(squareListener_);
    squareListener_ = 0;
}

void GuideBoard::CloseSelf() {
    if (closing_) return;
    StopListening();
    game::MenuStack* menu = game::MenuStack::Ins();
    if (!menu) return;
    if (const kitbase::ui::UIGroupPtr mine = menu->GroupHolding(node())) {
        // Set only once the group is found, so a call made before that does not block a later one,
        // and set before BackSpecified so that calls arriving during the close return early.
        closing_ = true;
        menu->BackSpecified(mine, true);
    }
}

void GuideBoard::ShowStep(int step) {
    auto it = _guide_steps.find(step);
    engine::Node* t = it != _guide_steps.end() ? it->second.Get() : nullptr;
    engine::Vec2 tip;
    if (t) {
        const Finger* f = finger.Get();
        const engine::Node* parent = f ? f->node()->Parent() : nullptr;
        const engine::Vec2 local =
            parent ? parent->InverseTransformPoint(t->WorldPosition()) : t->WorldPosition();
        // The offset is added in the finger's parent space, so it follows that parent's scale: a
        // tile at local (100, 50) with offset (10, -20) gives (110, 30), which then goes back to
        // world units for PointAt.
        const engine::Vec2 withOffset{local.x + fingerOffset.x, local.y + fingerOffset.y};
        tip = parent ? parent->TransformPoint(withOffset) : withOffset;
    }
    PointAt(t, tip, "GUIDECONTROLLERS_NOVICE");
}

void GuideBoard::PointAt(engine::Node* t, engine::Vec2 fingerWorld, const char* textKey) {
    if (!t) {
        OpenAll();
        ShowText(textKey);
        return;
    }
    if (Finger* f = finger.Get()) {
        SetShown(f, true);
        f->SetFingerWorldPos(fingerWorld);
    }
    ShowText(textKey);
    // The controller's node is passed as the canvas because the hole's centre and corners are
    // measured in the mask's own space.
    if (GuideController* c = _GuideController.Get())
        c->Guide(c->node(), t, GuideType::Rect, TranslateType::Slow, kMoveTime);
}

void GuideBoard::ShowText(const char* key) {
    if (engine::Text* text = des_text.Get()) {
        // A null key leaves the old string in place and only hides it.
        if (key) text->SetText(LocalizedUtil::T(key));
        SetShown(text, key != nullptr);
    }
    if (engine::Node* panel = desPanel.Get()) panel->SetActive(key != nullptr);
}

void GuideBoard::OpenAll() {
    SetShown(finger.Get(), false);
    ShowText(nullptr);
    if (GuideController* c = _GuideController.Get())
        c->Guide(c->node(), nullptr, GuideType::Rect, TranslateType::Direct, 0.0f);
}

void GuideBoard::OnSquareClick() {
    if (closing_) return;
    if (cur_lv == 1) {
        // Step 0 is already showing, so the first click shows step 1, the second shows step 2, and
        // the third finds 2 < 2 false and closes.
        if (cur_step_index < kLastTileStep) {
            ShowStep(++cur_step_index);
        } else {
            CloseSelf();
        }
        return;
    }
    if (cur_lv == 2) {
        // Checked at each click, not when the guide opens, so a key stored in the meantime closes
        // the guide on the next tile.
        if (engine::Prefs::HasKey("guide_2")) {
            CloseSelf();
            return;
        }
        engine::Node* t = GuideTargets::GetGuideTargetRect(GuideStepType::Revert);
        const engine::Vec2 tip = t ? t->WorldPosition() + kPropFingerOffset : engine::Vec2{};
        PointAt(t, tip, "GUIDECONTROLLERS_NOVICE_1");
    }
}

bool GuideBoard::IsPointing() const {
    const Finger* f = finger.Get();
    return !closing_ && f && f->node()->ActiveInHierarchy();
}

std::optional<engine::Vec2> GuideBoard::PointedAt() const {
    // IsPointing has to be tested first: it proves finger is set before it is dereferenced.
    if (!IsPointing() || finger->IsMoving()) return std::nullopt;
    return finger->node()->WorldPosition();
}

void GuideBoard::DescribeFields(engine::FieldTable<GuideBoard>& f) {
    f.Ref("finger", &GuideBoard::finger);
    f.Ref("des_text", &GuideBoard::des_text);
    f.Ref("desPanel", &GuideBoard::desPanel);
    f.Vec3("fingerOffset", &GuideBoard::fingerOffset);
    f.List("_targets", &GuideBoard::_targets);
    f.Ref("_GuideController", &GuideBoard::_GuideController);
}

}  // namespace ui
