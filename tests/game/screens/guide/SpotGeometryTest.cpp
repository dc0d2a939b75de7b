// The spotlight's geometry: a target's corners to the hole's centre, half sizes and radius, the
// whole screen open without a target, timers with a time of 0, and who takes a click.

#include "game/screens/guide/SpotGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using engine::Rect;
using engine::Vec2;
namespace sg = ui::spot_geometry;

// Checks the pure functions behind the spotlight with plain numbers, with no board or engine
// running. Corners become a hole, a canvas size becomes corners that open everything, a timer
// fraction advances with the frame time, and a point is tested against an optional target. Each
// table row is independent, and its name or values identify it in a failure.
TEST(SpotGeometryTest, CornersGiveTheCentreHalfSizesAndRadius) {
    struct Case {
        const char* name;
        sg::Corners corners;
        Vec2 center;
        float halfWidth, halfHeight, radius;
    };
    // Corners run from the low left up to the top left, across to the top right and down to the
    // low right. In the second row x goes from -60 to 100, so the centre is 20 and the half width
    // 80; y goes from -40 to 20, giving -10 and 30. A target of zero size gives a hole of zero
    // size, not an error.
    const Case cases[] = {
        {"at the origin",
         {Vec2{0, 0}, Vec2{0, 100}, Vec2{200, 100}, Vec2{200, 0}},
         {100, 50},
         100,
         50,
         std::sqrt(100.0f * 100 + 50 * 50)},
        {"round the origin",
         {Vec2{-60, -40}, Vec2{-60, 20}, Vec2{100, 20}, Vec2{100, -40}},
         {20, -10},
         80,
         30,
         std::sqrt(80.0f * 80 + 30 * 30)},
        {"a square",
         {Vec2{-50, -50}, Vec2{-50, 50}, Vec2{50, 50}, Vec2{50, -50}},
         {0, 0},
         50,
         50,
         50 * std::sqrt(2.0f)},
        {"zero size", {Vec2{30, 40}, Vec2{30, 40}, Vec2{30, 40}, Vec2{30, 40}}, {30, 40}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const sg::Hole h = sg::HoleOf(c.corners);
        EXPECT_FLOAT_EQ(h.center.x, c.center.x) << c.name;
        EXPECT_FLOAT_EQ(h.center.y, c.center.y) << c.name;
        EXPECT_FLOAT_EQ(h.halfWidth, c.halfWidth) << c.name;
        EXPECT_FLOAT_EQ(h.halfHeight, c.halfHeight) << c.name;
        EXPECT_NEAR(h.radius, c.radius, 1e-3f) << c.name;
    }
}

TEST(SpotGeometryTest, NoTargetOpensTheWholeScreenFromAnyCentreOnIt) {
    struct Case {
        Vec2 canvas;
        float extent;
    };
    // The extent is the largest of 2000, the width and the height, and is used on both axes: 1080
    // x 1920 stays at 2000, while a side of 3840 or 4320 raises it.
    for (const Case& c :
         {Case{{1080, 1920}, 2000}, Case{{3840, 1920}, 3840}, Case{{1080, 4320}, 4320}}) {
        const sg::Corners k = sg::NoTargetCorners(c.canvas);
        EXPECT_EQ(k[0], Vec2(-c.extent, -c.extent));
        EXPECT_EQ(k[1], Vec2(-c.extent, c.extent));
        EXPECT_EQ(k[2], Vec2(c.extent, c.extent));
        EXPECT_EQ(k[3], Vec2(c.extent, -c.extent));
        const sg::Hole h = sg::HoleOf(k);
        // A hole kept at a screen corner still reaches the opposite corner.
        EXPECT_GE(h.halfWidth, c.canvas.x);
        EXPECT_GE(h.halfHeight, c.canvas.y);
    }
}

TEST(SpotGeometryTest, TimersRunOverTheirTimeAndATimeOfZeroIsImmediate) {
    // The fraction grows by frame time over total time: 0.1 / 0.25 = 0.4. It isn't clamped, so 0.8
    // becomes 1.2 and the caller has to hold the end itself. A total time of zero or less gives 1
    // without dividing, even when the frame time is 0.
    EXPECT_FLOAT_EQ(sg::Advance(0.0f, 0.1f, 0.25f), 0.4f);
    EXPECT_FLOAT_EQ(sg::Advance(0.8f, 0.1f, 0.25f), 1.2f);
    EXPECT_FLOAT_EQ(sg::Advance(0.0f, 0.016f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(sg::Advance(0.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(sg::Advance(0.0f, 0.016f, -1.0f), 1.0f);
}

TEST(SpotGeometryTest, TheMaskTakesExactlyTheClicksOutsideItsTarget) {
    struct Case {
        const char* name;
        // An empty optional means no target and lets each click pass; a rect of zero size is still
        // a target and takes clicks beside it.
        std::optional<Rect> target;
        Vec2 point;
        bool taken;
    };
    // Covers 100 to 220 on both axes with the edges included, so y = 220 passes and y = 221 is
    // taken.
    const Rect tile{100, 100, 120, 120};
    const Case cases[] = {
        {"inside", tile, {160, 160}, false},
        {"on the edge", tile, {100, 220}, false},
        {"left of it", tile, {99, 160}, true},
        {"above it", tile, {160, 221}, true},
        {"far away", tile, {-500, 900}, true},
        {"no target", std::nullopt, {160, 160}, false},
        {"no target, far away", std::nullopt, {-5000, 5000}, false},
        {"zero size, its point", Rect{50, 50, 0, 0}, {50, 50}, false},
        {"zero size, beside it", Rect{50, 50, 0, 0}, {51, 50}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(sg::TakesClick(c.target, c.point), c.taken) << c.name;
}

}  // namespace
