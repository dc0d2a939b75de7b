#pragma once
// CameraUtil: conversions between screen pixels and the UI space. Screen pixels have their
// origin at the bottom-left, y up; the UI space has its origin at the screen centre, in
// pixels. The world is the root canvas (one camera), in canvas units from its bottom-left.

#include "engine/core/Math.h"

namespace ui {

class CameraUtil {
  public:
    static engine::Vec2 ScreenToUI(engine::Vec2 screen);
    static engine::Vec2 UIToScreen(engine::Vec2 uiPoint);
    static engine::Vec2 WorldToScreen(engine::Vec2 world);
    static engine::Vec2 ScreenToWorld(engine::Vec2 screen);
    static engine::Vec2 WorldToUI(engine::Vec2 world);
    // A world position seen under one camera moved to the place under another; with the one
    // canvas camera of this engine both are the same, so the point is returned as it is.
    static engine::Vec2 WorldToWorld(engine::Vec2 world);
};

}  // namespace ui
