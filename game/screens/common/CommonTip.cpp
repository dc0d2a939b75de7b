/*
 * Shows one reusable toast. The static call spawns the template when there is no instance, then
 * hands the text to the instance, which restarts its sequence; the node is hidden at the end, not
 * destroyed, so later tips can use it again.
 */
#include "game/screens/common/CommonTip.h"

#include <exception>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/screens/common/ModTip.h"

namespace ui {

void CommonTip::Show(const std::string& text) {
    if (!Ins()) {
        ModTip* mod = ModTip::Ins();
        if (!mod) {
            engine::Log::Error("[CommonTip] no tip stack; tip not shown");
            return;
        }
        try {
            mod->Spawn("UI/CommonTip");
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[CommonTip] ") + e.what());
            return;
        }
        // Ask again, since a spawn can succeed without bringing a CommonTip, and the call below
        // dereferences the instance.
        if (!Ins()) {
            engine::Log::Error("[CommonTip] \"UI/CommonTip\" has no CommonTip component");
            return;
        }
    }
    Ins()->ShowText(text);
}

void CommonTip::ShowText(const std::string& text) {
    engine::Node* tipNode = node();
    tipNode->SetActive(true);
    if (content) content->SetText(text);
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    _se.Kill();
    // The centre of the screen is the UI origin.
    const engine::Vec2 origin = engine::Screen::CanvasSize() * 0.5f;
    tipNode->SetWorldPosition(origin);
    // With the node at the centre, its anchored position can be read back as the resting place;
    // the tip then starts kRise below it.
    const engine::Vec2 place = tipNode->anchoredPosition;
    tipNode->anchoredPosition = {place.x, place.y - kRise};

    _se = engine::Sequence::Create();
    if (canvasGroup) {
        _se.Append(engine::Tween::Fade(canvasGroup->node(), 1.0f, 0.2f));
        _se.AppendInterval(1.2f);
        _se.Append(engine::Tween::Fade(canvasGroup->node(), 0.0f, 0.6f));
    } else {
        _se.AppendInterval(2.0f);
    }
    // Inserted at time 0, the rise runs beside the fade. The steps add up to 0.2 + 1.2 + 0.6 = 2
    // seconds, as long as the plain interval, so the hiding callback comes after the rise.
    _se.Insert(0.0f, engine::Tween::MoveAnchored(tipNode, place, 0.4f));
    _se.AppendCallback([this] { node()->SetActive(false); });
    _se.Unscaled().Owner(this);
}

void CommonTip::OnDestroy() {
    _se.Kill();
    Singleton::OnDestroy();
}

void CommonTip::DescribeFields(engine::FieldTable<CommonTip>& f) {
    f.Ref("canvasGroup", &CommonTip::canvasGroup);
    f.Ref("content", &CommonTip::content);
}

}  // namespace ui
