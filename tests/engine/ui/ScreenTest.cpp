// The expand scaler over window sizes, conversions between screen pixels and canvas units, and
// root nodes laid out over the canvas.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace {

using namespace engine;

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
    EngineInstance engine_;
};

TEST_F(ScreenTest, ExpandSizesAsATable) {
    struct Case {
        int w, h;
        float scale;
        Vec2 canvas;
    } cases[] = {
        {540, 960, 0.5f, {1080, 1920}},                   // the default window
        {1080, 2400, 1.0f, {1080, 2400}},                 // a tall phone: taller canvas
        {768, 1024, 1024.0f / 1920, {1440, 1920}},        // 4:3: wider canvas
        {1920, 1080, 1080.0f / 1920, {3413.333f, 1920}},  // landscape
        {1080, 1920, 1.0f, {1080, 1920}},
    };
    for (const Case& c : cases) {
        Screen::SetWindowSize(c.w, c.h);
        EXPECT_FLOAT_EQ(Screen::Scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(Screen::CanvasSize().x, c.canvas.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(Screen::CanvasSize().y, c.canvas.y, 0.01f) << c.w << "x" << c.h;
        EXPECT_EQ(Engine::ScreenSize(), Screen::CanvasSize());
        // The reference rect always fits: the canvas is at least 1080 x 1920.
        EXPECT_GE(Screen::CanvasSize().x, 1080 - 0.01f);
        EXPECT_GE(Screen::CanvasSize().y, 1920 - 0.01f);
    }
}

TEST_F(ScreenTest, ConversionsFlipYAndScale) {
    Screen::SetWindowSize(540, 960);
    EXPECT_EQ(Screen::ScreenToCanvas({0, 0}), (Vec2{0, 1920}));  // top-left pixel
    EXPECT_EQ(Screen::ScreenToCanvas({0, 960}), (Vec2{0, 0}));
    EXPECT_EQ(Screen::ScreenToCanvas({270, 480}), (Vec2{540, 960}));
    EXPECT_EQ(Screen::CanvasToScreen({1080, 0}), (Vec2{540, 960}));
    Screen::SetWindowSize(1920, 1080);
    const Vec2 p{123, 456};
    const Vec2 back = Screen::CanvasToScreen(Screen::ScreenToCanvas(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
}

TEST_F(ScreenTest, SafeAreaIsTheWindowUnlessSet) {
    Screen::SetWindowSize(1080, 2400);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2400}));
    Screen::SetSafeArea({0, 60, 1080, 2250});  // a notch on top, a bar below
    EXPECT_EQ(Screen::SafeAreaCanvas(), (Rect{0, 60, 1080, 2250}));
    Screen::SetWindowSize(540, 1200);  // scale 0.5: canvas units are twice the pixels
    EXPECT_EQ(Screen::SafeAreaCanvas(), (Rect{0, 120, 2160, 4500}));
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 540, 1200}));
}

TEST_F(ScreenTest, RootNodesLayOutOverTheCanvasAndTheScalerReportsIt) {
    Screen::SetWindowSize(768, 1024);
    Node* stretched = Node::Create("Stretched");
    stretched->anchorMin = {0, 0};
    stretched->anchorMax = {1, 1};
    stretched->sizeDelta = {0, 0};
    EXPECT_NEAR(stretched->Size().x, 1440, 0.01f);
    Node* centred = Node::Create("Reference");
    centred->sizeDelta = Screen::kReferenceResolution;
    EXPECT_NEAR(centred->GetWorldCorners()[0].x, 180, 0.01f);  // letterboxed in the middle
    auto* scaler = stretched->AddComponent<CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution, (Vec2{1080, 1920}));
    EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 1024.0f / 1920);
}

}  // namespace
