/*
 * Computes the canvas scale, game area, edge covers and safe-area placement from plain numbers,
 * with no scene access. The canvas is fitted first by width or height, then the game area is
 * limited to the tall and wide shapes. The safe rect is converted last because it needs both the
 * scale and the game area.
 */
#include "game/screens/common/ScreenFitLayout.h"

#include <algorithm>
#include <cmath>

namespace ui {

bool ScreenFitShapesValid(const ScreenFitInput& in) {
    return !(in.tall.y / in.tall.x < in.wide.y / in.wide.x);
}

ScreenFitResult ComputeScreenFit(const ScreenFitInput& in) {
    ScreenFitResult r;
    // Clamped to one pixel so a zero-sized window cannot cause a division by zero.
    const float w = std::max(in.screen.x, 1.0f);
    const float h = std::max(in.screen.y, 1.0f);
    const float rx = in.reference.x;
    const float ry = in.reference.y;
    const float tallRate = in.tall.y / in.tall.x;
    const float wideRate = in.wide.y / in.wide.x;
    const float rate = h / w;

    // A screen taller than the reference fits its width, otherwise its height, so the canvas is
    // never smaller than the reference.
    if (rate > ry / rx) {
        r.scale = rx / w;
        r.canvasSize = {rx, h * r.scale};
        r.gameArea = r.canvasSize;
        if (rate >= tallRate) {
            // With the defaults, a 1080 x 2400 screen has a canvas height of 2400 against a limit
            // of 2338.56, so each cover is 30.72 rounded up to 31. Rounding up avoids a thin gap.
            r.topBottomEdge = std::ceil((r.canvasSize.y - tallRate * rx) / 2.0f);
            r.gameArea = {rx, tallRate * rx};
        }
    } else {
        r.scale = ry / h;
        r.canvasSize = {w * r.scale, ry};
        r.gameArea = r.canvasSize;
        if (rate < wideRate) {
            // With the defaults, a 1920 x 1920 screen keeps a game area 1440 wide, leaving 240 for
            // each side cover.
            r.leftRightEdge = std::ceil((r.canvasSize.x - ry / wideRate) / 2.0f);
            r.gameArea = {ry / wideRate, ry};
        }
    }

    if (!in.safeArea) return r;
    engine::Rect safe = *in.safeArea;
    if (!in.bottomMargin && safe.y > 0.0f) {
        // Height grows by the removed margin so the top edge stays put: y 60 with height 2200
        // becomes y 0 with height 2260.
        safe.height += safe.y;
        safe.y = 0.0f;
    }
    // Screen centre as origin, then canvas units.
    const engine::Vec2 min{(safe.x - w / 2.0f) * r.scale, (safe.y - h / 2.0f) * r.scale};
    const engine::Vec2 max{min.x + safe.width * r.scale, min.y + safe.height * r.scale};
    const engine::Vec2 areaMin{-r.gameArea.x / 2.0f, -r.gameArea.y / 2.0f};
    const engine::Vec2 areaMax{r.gameArea.x / 2.0f, r.gameArea.y / 2.0f};
    const engine::Vec2 cutMin{std::max(min.x, areaMin.x), std::max(min.y, areaMin.y)};
    const engine::Vec2 cutMax{std::min(max.x, areaMax.x), std::min(max.y, areaMax.y)};
    r.hasSafeArea = true;
    // No overlap would give a negative size, so an empty rect is used instead.
    if (cutMax.x <= cutMin.x || cutMax.y <= cutMin.y) {
        r.safeRect = {};
    } else {
        r.safeRect = engine::Rect::FromMinMax(cutMin, cutMax);
    }
    const float sw = r.safeRect.width;
    const float sh = r.safeRect.height;
    if (sw >= rx && sh >= ry) {
        r.safeScale = 1.0f;
        r.safeSize = {sw, sh};
    } else if (sw <= 0.0f || sh <= 0.0f) {
        r.safeScale = 1.0f;  // nothing visible; keep the node sane rather than divide by zero
        r.safeSize = {0.0f, 0.0f};
    } else {
        const float sx = sw / rx;
        const float sy = sh / ry;
        // The smaller ratio lets the reference shape fit both ways, and the other side is widened
        // to fill the rect. With the defaults, a 1080 x 1800 rect gives scale 0.9375 and size 1152
        // x 1920, which scales back to 1080 x 1800.
        r.safeScale = std::min(sx, sy);
        r.safeSize =
            sx <= sy ? engine::Vec2{rx, sh / r.safeScale} : engine::Vec2{sw / r.safeScale, ry};
    }
    return r;
}

}  // namespace ui
