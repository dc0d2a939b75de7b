/*
 * Asks a callback shared by all instances to fade the screen when a view is shown or uncovered.
 * SetScreenFade stores it; Fade calls it and warns when it is empty or returns false.
 */
#include "framework/ui/effects/UIFadeIn.h"

#include <utility>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"

namespace kitbase::ui {
namespace {

// A function-local static is built on first use, so a fade can be installed even during static
// initialisation.
UIFadeIn::ScreenFade& Installed() {
    static UIFadeIn::ScreenFade fade;
    return fade;
}

bool& Reported() {
    static bool reported = false;
    return reported;
}

}  // namespace

void UIFadeIn::DescribeFields(engine::FieldTable<UIFadeIn>& f) {
    f.Bool("onlyOnResume", &UIFadeIn::onlyOnResume);
}

void UIFadeIn::SetScreenFade(ScreenFade fade) {
    Installed() = std::move(fade);
    // A new fade gets its own single warning.
    Reported() = false;
}

void UIFadeIn::OnUIShow(const UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    if (!onlyOnResume) Fade();
}

void UIFadeIn::OnUIResume(bool fromCover) {
    UIBehaviour::OnUIResume(fromCover);
    if (fromCover) Fade();
}

void UIFadeIn::Fade() {
    const ScreenFade& fade = Installed();
    if (fade && fade(kFadeTime)) return;
    if (!Reported()) engine::Log::Warning("UIFadeIn: no black cover to fade in");
    Reported() = true;
}

}  // namespace kitbase::ui
