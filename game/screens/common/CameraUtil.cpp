/*
 * Moves points between spaces by shifting the origin between corner and centre, and by flipping y
 * against the window height.
 */
#include "game/screens/common/CameraUtil.h"

#include "engine/ui/Screen.h"

namespace ui {
namespace {

engine::Vec2 Half() {
    return {static_cast<float>(engine::Screen::Width() / 2),
            static_cast<float>(engine::Screen::Height() / 2)};
}

}  // namespace

engine::Vec2 CameraUtil::ScreenToUI(engine::Vec2 screen) {
    // On a 1080 by 1920 screen the half is (540, 960), so screen point (540, 960) becomes UI (0,
    // 0).
    return screen - Half();
}

engine::Vec2 CameraUtil::UIToScreen(engine::Vec2 uiPoint) {
    return uiPoint + Half();
}

engine::Vec2 CameraUtil::WorldToScreen(engine::Vec2 world) {
    // Screen::CanvasToScreen gives top-left pixels; flip to bottom-left.
    const engine::Vec2 p = engine::Screen::CanvasToScreen(world);
    return {p.x, static_cast<float>(engine::Screen::Height()) - p.y};
}

engine::Vec2 CameraUtil::ScreenToWorld(engine::Vec2 screen) {
    // The same flip as in WorldToScreen, undone: at height 1920, y 100 from the bottom is 1820
    // from the top.
    return engine::Screen::ScreenToCanvas(
        {screen.x, static_cast<float>(engine::Screen::Height()) - screen.y});
}

engine::Vec2 CameraUtil::WorldToUI(engine::Vec2 world) {
    return ScreenToUI(WorldToScreen(world));
}

engine::Vec2 CameraUtil::WorldToWorld(engine::Vec2 world) {
    return world;
}

}  // namespace ui
