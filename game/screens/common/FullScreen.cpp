/*
 * Fits the node to ScreenFit's game area. A rectangle is built in the area's own space, its
 * unextended sides are moved to the safe area, and the result is converted for this node's parent.
 * This happens on enable and when the window size changes; without a game area the node stays as
 * it is.
 */
#include "game/screens/common/FullScreen.h"

#include <algorithm>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Screen.h"
#include "game/screens/common/ScreenFit.h"

namespace ui {

void FullScreen::OnEnable() {
    Fit();
}

void FullScreen::Update() {
    const engine::Vec2 screen = engine::Screen::WindowSize();
    if (screen.x != lastScreen_.x || screen.y != lastScreen_.y) Fit();
}

void FullScreen::Fit() {
    lastScreen_ = engine::Screen::WindowSize();
    ScreenFit* fit = ScreenFit::Ins();
    if (!fit || !fit->GameArea) return;
    engine::Node* area = fit->GameArea.Get();
    engine::Rect r = area->GetRect();
    if (engine::Node* safe = fit->SafeArea.Get()) {
        // The safe area's position and scaled size are read as lying in the game area's space. A
        // width of 1000 at scale 0.9 counts as 900, so around centre 0 it runs from -450 to 450.
        const engine::Vec2 size{safe->Size().x * safe->localScale.x,
                                safe->Size().y * safe->localScale.y};
        const engine::Vec2 c = safe->LocalPosition();
        const engine::Vec2 smin = c - size * 0.5f;
        const engine::Vec2 smax = c + size * 0.5f;
        engine::Vec2 min = r.Min();
        engine::Vec2 max = r.Max();
        if (!ExtendToLeft) min.x = smin.x;
        if (!ExtendToRight) max.x = smax.x;
        if (!ExtendToBottom) min.y = smin.y;
        if (!ExtendToTop) max.y = smax.y;
        r = engine::Rect::FromMinMax(min, max);
    }
    engine::Node* self = node();
    self->SetWorldPosition(area->TransformPoint(r.Center()));
    // The size is a direction: scale it from the area's space into the node's parent space.
    const engine::Vec2 areaScale = area->WorldScale();
    const engine::Vec2 parentScale =
        self->Parent() ? self->Parent()->WorldScale() : engine::Vec2{1.0f, 1.0f};
    const auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
    // A width of 1080 at area scale 0.5 under a parent of scale 2 becomes 1080 * 0.5 / 2 = 270. A
    // parent scale of 0 skips the division.
    self->SetSize({safeDiv(r.width * areaScale.x, parentScale.x),
                   safeDiv(r.height * areaScale.y, parentScale.y)});
}

void FullScreen::DescribeFields(engine::FieldTable<FullScreen>& f) {
    f.Bool("ExtendToTop", &FullScreen::ExtendToTop);
    f.Bool("ExtendToBottom", &FullScreen::ExtendToBottom);
    f.Bool("ExtendToLeft", &FullScreen::ExtendToLeft);
    f.Bool("ExtendToRight", &FullScreen::ExtendToRight);
}

}  // namespace ui
