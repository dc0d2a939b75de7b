// The screen-fit arithmetic over the shapes that matter: tall phones get top and bottom
// covers, wide screens side covers, and the safe area shrinks the content uniformly.

#include <gtest/gtest.h>

#include <cmath>

#include "game/screens/common/ScreenFitLayout.h"

namespace {

using ui::ComputeScreenFit;
using ui::ScreenFitInput;

struct FitCase {
    const char* name;
    float w, h;
    float topBottom, leftRight;
    float areaW, areaH;
};

class ScreenFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitTable, EdgesAndGameArea) {
    const FitCase& c = GetParam();
    ScreenFitInput in;
    in.screen = {c.w, c.h};
    auto r = ComputeScreenFit(in);
    EXPECT_FLOAT_EQ(r.topBottomEdge, c.topBottom) << c.name;
    EXPECT_FLOAT_EQ(r.leftRightEdge, c.leftRight) << c.name;
    EXPECT_NEAR(r.gameArea.x, c.areaW, 0.01) << c.name;
    EXPECT_NEAR(r.gameArea.y, c.areaH, 0.01) << c.name;
}

// Tall limit 2436/1125 = 2.1653; wide limit 4/3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenFitTable,
    ::testing::Values(
        // 16:9 phone: exactly the reference, nothing to cover.
        FitCase{"16:9", 1080, 1920, 0, 0, 1080, 1920},
        // 19.5:9 phone: taller than the reference but under the tall limit.
        FitCase{"19.5:9", 1080, 2160, 0, 0, 1080, 2160},
        // 2.4:1 phone: past the tall limit, covers of ceil((2592 - 2338.56) / 2) = 127.
        FitCase{"tall 1080x2592", 1080, 2592, 127, 0, 1080, 1080 * 2436.0f / 1125},
        // 3:4 portrait tablet: on the wide limit, no side covers.
        FitCase{"3:4", 1536, 2048, 0, 0, 1440, 1920},
        // Square: wider than 3:4, side covers of ceil((1920 - 1440) / 2) = 240.
        FitCase{"square", 1000, 1000, 0, 240, 1440, 1920},
        // Landscape 4:3 window (H/W = 0.75): side covers of ceil((2560 - 1440) / 2) = 560.
        FitCase{"landscape 4:3", 1024, 768, 0, 560, 1440, 1920}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(ScreenFitLayout, TallShapeMustBeTallerThanWide) {
    ScreenFitInput in;
    in.tall = {4, 3};
    in.wide = {3, 4};
    EXPECT_FALSE(ui::ScreenFitShapesValid(in));
    EXPECT_TRUE(ui::ScreenFitShapesValid(ScreenFitInput{}));
}

TEST(ScreenFitLayout, SafeAreaInsetWithAndWithoutBottomMargin) {
    // A 1080x2280 phone (under the tall limit) with a 100 px notch and a 60 px bottom bar.
    ScreenFitInput in;
    in.screen = {1080, 2280};
    in.safeArea = engine::Rect(0, 60, 1080, 2120);
    auto r = ComputeScreenFit(in);
    ASSERT_TRUE(r.hasSafeArea);
    EXPECT_FLOAT_EQ(r.scale, 1.0f);
    // Centred on the screen: y from 60 - 1140 to 2180 - 1140.
    EXPECT_FLOAT_EQ(r.safeRect.y, -1080.0f);
    EXPECT_FLOAT_EQ(r.safeRect.height, 2120.0f);
    EXPECT_FLOAT_EQ(r.safeRect.Center().y, -20.0f);
    // At least the reference size: no scaling.
    EXPECT_FLOAT_EQ(r.safeScale, 1.0f);
    EXPECT_FLOAT_EQ(r.safeSize.y, 2120.0f);

    // With the bottom margin off the safe area reaches the bottom of the screen.
    in.bottomMargin = false;
    r = ComputeScreenFit(in);
    EXPECT_FLOAT_EQ(r.safeRect.y, -1140.0f);
    EXPECT_FLOAT_EQ(r.safeRect.height, 2180.0f);
}

TEST(ScreenFitLayout, SafeAreaIsClippedToTheGameArea) {
    // Past the tall limit the game area is 1080 x 2338.56; the whole-screen safe rect of a
    // 1080x2400 phone is cut to it.
    ScreenFitInput in;
    in.screen = {1080, 2400};
    in.safeArea = engine::Rect(0, 0, 1080, 2400);
    auto r = ComputeScreenFit(in);
    EXPECT_NEAR(r.safeRect.height, 1080.0f * 2436.0f / 1125.0f, 0.01);
    EXPECT_NEAR(r.safeRect.Center().y, 0.0f, 1e-3);
}

TEST(ScreenFitLayout, SafeAreaSmallerThanReferenceScalesDown) {
    // 16:9 screen with a 96 px inset at the top: the safe rect is 1080 x 1824.
    ScreenFitInput in;
    in.screen = {1080, 1920};
    in.safeArea = engine::Rect(0, 0, 1080, 1824);
    auto r = ComputeScreenFit(in);
    EXPECT_NEAR(r.safeScale, 1824.0f / 1920.0f, 1e-5);
    EXPECT_NEAR(r.safeSize.x, 1080.0f / (1824.0f / 1920.0f), 0.01);
    EXPECT_FLOAT_EQ(r.safeSize.y, 1920.0f);
}

TEST(ScreenFitLayout, SafeAreaOutsideTheGameAreaIsEmpty) {
    ScreenFitInput in;
    in.screen = {1080, 1920};
    in.safeArea = engine::Rect(5000, 5000, 10, 10);
    auto r = ComputeScreenFit(in);
    EXPECT_FLOAT_EQ(r.safeRect.width, 0.0f);
    EXPECT_FLOAT_EQ(r.safeRect.height, 0.0f);
    EXPECT_TRUE(std::isfinite(r.safeScale));
}

}  // namespace
