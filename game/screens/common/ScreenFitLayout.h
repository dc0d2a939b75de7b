#pragma once
// ScreenFitLayout: the arithmetic of ScreenFit, apart from the scene so it can be checked by
// table. Sizes are in canvas units except the screen and its safe rect, which are pixels with a
// bottom-left origin.

#include <optional>

#include "engine/core/Math.h"

namespace ui {

struct ScreenFitInput {
    engine::Vec2 screen;                       // W x H pixels
    engine::Vec2 reference{1080.0f, 1920.0f};  // the canvas scaler's reference resolution
    engine::Vec2 tall{1125.0f, 2436.0f};       // the tallest shape the game area follows
    engine::Vec2 wide{3.0f, 4.0f};             // the widest shape the game area follows
    bool bottomMargin = true;                  // false: the safe area reaches the bottom edge
    std::optional<engine::Rect> safeArea;      // pixels, bottom-left origin
};

struct ScreenFitResult {
    float scale = 1.0f;          // canvas units per pixel
    engine::Vec2 canvasSize;     // the whole canvas
    float topBottomEdge = 0.0f;  // height of each of the top and bottom edges; 0: hidden
    float leftRightEdge = 0.0f;  // width of each of the side edges; 0: hidden
    engine::Vec2 gameArea;       // size of the game area, centred on the canvas
    // With a safe area: its rect in game-area space (origin at the centre), and how the
    // SafeArea node is placed and scaled so its content keeps the reference shape.
    bool hasSafeArea = false;
    engine::Rect safeRect;
    engine::Vec2 safeSize;
    float safeScale = 1.0f;
};

// False when the tall shape is not taller than the wide one (the fit cannot work).
bool ScreenFitShapesValid(const ScreenFitInput& in);
ScreenFitResult ComputeScreenFit(const ScreenFitInput& in);

}  // namespace ui
