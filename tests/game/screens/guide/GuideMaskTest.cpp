// The guide controller and its two guides on a mask built by hand: the rect and circle holes
// over a target, the slow move and the scaled entry (a time of 0 is immediate, the end is
// exact), no target, and an Init without its pieces.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/screens/guide/GuideController.h"

namespace {

using engine::Node;
using engine::Vec2;
using ui::GuideType;
using ui::TranslateType;

// Builds a canvas with a mask, two hole materials and one target, then drives the guides and reads
// the result back from the material. The controller's Guide picks the material for the shape and
// the rect or circle guide writes centre and size into it, at once or over several frames. The
// mask takes its hole from the material when ApplyMaterial runs, so the tests call that before
// they ask for the hole. Init has to come before the first Guide.
class GuideMaskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Screen::SetWindowSize(540, 960);
        Node* root = Node::Create("Canvas");
        root->anchorMin = {0, 0};
        root->anchorMax = {1, 1};
        root->sizeDelta = {0, 0};
        root->AddComponent<engine::Canvas>();
        maskNode_ = Node::Create("Mask", root);
        // Stretched over its parent with no size difference, the mask lies under every canvas
        // point that the tests try.
        maskNode_->anchorMin = {0, 0};
        maskNode_->anchorMax = {1, 1};
        maskNode_->sizeDelta = {0, 0};
        mask_ = maskNode_->AddComponent<ui::SpotlightMask>();
        mask_->fillRect = true;
        controller_ = maskNode_->AddComponent<ui::GuideController>();
        rect_ = maskNode_->AddComponent<ui::RectGuide>();
        circle_ = maskNode_->AddComponent<ui::CircleGuide>();
        // Each material sits on its own child node, and its shape decides which kind of hole the
        // mask cuts.
        auto material = [&](const char* name, GuideType shape) {
            auto* m = Node::Create(name, maskNode_)->AddComponent<ui::HoleMaterial>();
            m->shape = shape;
            return engine::Ref<ui::HoleMaterial>(m);
        };
        controller_->rectMat = material("RectMat", GuideType::Rect);
        controller_->circleMat = material("CircleMat", GuideType::Circle);
        target_ = Node::Create("Target", root);
        // Both anchors lie on the parent's zero corner, so the position is counted from there and
        // matches the world coordinates used in the checks.
        target_->anchorMin = target_->anchorMax = {0, 0};
        target_->anchoredPosition = {300, 400};  // centre (300, 400), 160 x 60
        target_->sizeDelta = {160, 60};
        // One frame passes before the test body, so the layout has run by the time a guide reads
        // the target's corners.
        engine::Engine::Step(1.0f / 60.0f);
    }
    // The quiet flag is static; left on, it would silence the log for later tests.
    void TearDown() override { engine::Log::SetQuiet(false); }

    void Step(float seconds) {
        // Runs whole frames of 1/60 s. The small slack keeps rounding in the sum from adding a
        // frame: 0.25 s gives 15 frames, not 16.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60.0f)
            engine::Engine::Step(1.0f / 60.0f);
    }
    // Read from the mask each time, because the controller swaps the material when the shape
    // changes.
    ui::HoleMaterial* Mat() { return mask_->material.Get(); }
    Vec2 CenterWorld() { return maskNode_->TransformPoint(Mat()->GetVector("_Center")); }

    // As a member, the engine exists before SetUp creates nodes and lasts until after TearDown.
    // The pointers below own nothing.
    engine::EngineInstance engine_;
    Node* maskNode_ = nullptr;
    Node* target_ = nullptr;
    ui::SpotlightMask* mask_ = nullptr;
    ui::GuideController* controller_ = nullptr;
    ui::RectGuide* rect_ = nullptr;
    ui::CircleGuide* circle_ = nullptr;
};

TEST_F(GuideMaskTest, RectAndCircleHolesSitOnTheTarget) {
    controller_->Init();
    // A Direct move takes effect within the call whatever its time, so the checks follow without a
    // Step.
    controller_->Guide(maskNode_, target_, GuideType::Rect, TranslateType::Direct, 0.25f);
    EXPECT_NEAR(CenterWorld().x, 300, 1e-3f);
    EXPECT_NEAR(CenterWorld().y, 400, 1e-3f);
    EXPECT_FLOAT_EQ(Mat()->GetFloat("_SliderX"), 80);
    EXPECT_FLOAT_EQ(Mat()->GetFloat("_SliderY"), 30);
    mask_->ApplyMaterial();
    EXPECT_EQ(mask_->Hole(), engine::Geometry::HoleShape::Rect);
    EXPECT_FLOAT_EQ(mask_->HoleRect().width, 160);

    controller_->Guide(maskNode_, target_, GuideType::Circle, TranslateType::Direct, 0.0f);
    EXPECT_EQ(mask_->material.Get(), controller_->circleMat.Get());
    // The circle reaches the target's corners: half sizes 80 and 30 give the square root of 7300,
    // about 85.4.
    EXPECT_NEAR(Mat()->GetFloat("_Slider"), std::sqrt(80.0f * 80 + 30 * 30), 1e-3f);
    mask_->ApplyMaterial();
    EXPECT_EQ(mask_->Hole(), engine::Geometry::HoleShape::Circle);
    // The click test is the target's rect whichever hole is cut.
    EXPECT_FALSE(controller_->TakesClick({300 + 79, 400 + 29}));
    // The target spans y 370 to 430, so 431 is taken although it lies well within the circle of
    // radius 85.4.
    EXPECT_TRUE(controller_->TakesClick({300, 400 + 31}));
    EXPECT_FALSE(mask_->Raycast({300, 400}));
    EXPECT_TRUE(mask_->Raycast({100, 100}));
}

TEST_F(GuideMaskTest, ASlowMoveEndsExactlyOnTheTargetAndATimeOfZeroIsImmediate) {
    controller_->Init();
    controller_->Guide(maskNode_, target_, GuideType::Rect, TranslateType::Slow, 0.5f);
    // Read after the call, as the move starts from whatever centre the material holds then.
    // Halfway through the time the hole should be halfway from here to 300; one frame is a
    // thirtieth of the move, hence the wide tolerance.
    const Vec2 start = CenterWorld();
    Step(0.25f);
    const Vec2 half = CenterWorld();
    EXPECT_NEAR(half.x, start.x + (300 - start.x) / 2, 6.0f);
    // Brings the total to 0.6 s, past the 0.5 s of the move, so the last step must land on the
    // target and not overshoot it.
    Step(0.35f);
    EXPECT_NEAR(CenterWorld().x, 300, 1e-3f);
    EXPECT_NEAR(CenterWorld().y, 400, 1e-3f);
    EXPECT_FALSE(rect_->isMoving);

    // The target is moved first; otherwise the hole would already be in place and the immediate
    // move would prove nothing.
    target_->anchoredPosition = {500, 1500};
    controller_->Guide(maskNode_, target_, GuideType::Rect, TranslateType::Slow, 0.0f);
    EXPECT_NEAR(CenterWorld().x, 500, 1e-3f);  // at once, no division by the time
    EXPECT_FALSE(rect_->isMoving);
}

TEST_F(GuideMaskTest, AScaledEntryStartsScaledAndEndsAtTheTargetSize) {
    controller_->Init();
    // This call puts the rect material on the mask, which Mat() reads. The scaled entry is then
    // started on the guide itself: 3 times the half width 80 gives 240.
    controller_->Guide(maskNode_, target_, GuideType::Rect, TranslateType::Direct, 0.0f);
    rect_->Guide(maskNode_, target_, 3.0f, 0.5f, TranslateType::Direct, 0.0f);
    EXPECT_FLOAT_EQ(Mat()->GetFloat("_SliderX"), 240);  // the scaled start is written at once
    Step(0.25f);
    EXPECT_GT(Mat()->GetFloat("_SliderX"), 80);
    EXPECT_LT(Mat()->GetFloat("_SliderX"), 240);
    Step(0.4f);
    EXPECT_FLOAT_EQ(Mat()->GetFloat("_SliderX"), 80);  // exactly, not one frame short
    EXPECT_FLOAT_EQ(Mat()->GetFloat("_SliderY"), 30);

    controller_->Guide(maskNode_, target_, GuideType::Circle, TranslateType::Direct, 0.0f);
    // With a scaling time of 0 the doubled radius must not remain for even one frame; the target's
    // own radius is there when the call returns.
    circle_->Guide(maskNode_, target_, 2.0f, 0.0f, TranslateType::Direct, 0.0f);
    EXPECT_NEAR(Mat()->GetFloat("_Slider"), std::sqrt(80.0f * 80 + 30 * 30), 1e-3f);
    EXPECT_FALSE(circle_->isScaling);
}

TEST_F(GuideMaskTest, NoTargetOpensEverythingAndKeepsTheCentre) {
    controller_->Init();
    controller_->Guide(maskNode_, target_, GuideType::Rect, TranslateType::Direct, 0.0f);
    const Vec2 before = Mat()->GetVector("_Center");
    // The earlier call left the centre at (300, 400). Half sizes of 2000 around it span x from
    // -1700 to 2300 and y from -1600 to 2400, which covers all the points tried below.
    controller_->Guide(maskNode_, nullptr, GuideType::Rect, TranslateType::Direct, 0.0f);
    EXPECT_EQ(Mat()->GetVector("_Center"), before);
    EXPECT_FLOAT_EQ(Mat()->GetFloat("_SliderX"), 2000);
    EXPECT_FLOAT_EQ(Mat()->GetFloat("_SliderY"), 2000);
    for (Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1079, 1919}})
        EXPECT_FALSE(mask_->Raycast(p)) << p.x << "," << p.y;
}

TEST_F(GuideMaskTest, InitNamesWhatTheTemplateLacks) {
    // One absent material is enough for Init to throw, even though the circle material is still
    // set.
    controller_->rectMat.Reset();
    try {
        controller_->Init();
        ADD_FAILURE() << "Init passed without a material";
    } catch (const ui::GuideInitError& e) {
        EXPECT_STREQ(e.what(), "材质未赋值!");
    }
    // The rect material is still unset here, so getting the mask's message shows that the mask is
    // checked first. The component is destroyed immediately, so that the next Init can't find it.
    engine::DestroyImmediate(mask_);
    try {
        controller_->Init();
        ADD_FAILURE() << "Init passed without a mask";
    } catch (const ui::GuideInitError& e) {
        EXPECT_STREQ(e.what(), "mask 初始化失败!");
    }
}

}  // namespace
