#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/events/FakeUi.h"

namespace engine {
namespace {

using fake::Box;

// A 400 x 400 vertical view at (100, 100) over a 1200-high content hung from its top edge:
// the content's anchored y runs from 0 (top shown) to 800 (bottom shown).
class ScrollRectTest : public fake::UiTest {
  protected:
    ScrollRect* Make(ScrollMovementType type = ScrollMovementType::Elastic) {
        Node* view = Box("View", canvas, {100, 100, 400, 400});
        content = Node::Create("Content", view);
        content->anchorMin = {0.0f, 1.0f};
        content->anchorMax = {1.0f, 1.0f};
        content->pivot = {0.5f, 1.0f};
        content->sizeDelta = {0.0f, 1200.0f};
        auto* s = view->AddComponent<ScrollRect>();
        s->content = content;
        s->horizontal = false;
        s->movementType = type;
        s->onValueChanged.AddListener([this](Vec2 p) { positions.push_back(p.y); });
        return s;
    }
    // A drag that moves the pointer by dy per frame for n frames (beyond the threshold first).
    void Drag(float dy, int n) {
        Vec2 p{300, 300};
        EventSystem::PointerDownAt(p);
        p.y += EventSystem::DragThreshold();
        EventSystem::MoveTo(p);
        for (int i = 0; i < n; ++i) {
            p.y += dy;
            EventSystem::MoveTo(p);
            Frames(1);
        }
        EventSystem::PointerUpAt(p);
    }
    float Y() const { return content->anchoredPosition.y; }

    Node* content = nullptr;
    std::vector<float> positions;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    ScrollRect* s = Make();
    EXPECT_FLOAT_EQ(s->VerticalNormalizedPosition(), 1.0f);
    EventSystem::PointerDownAt({300, 200});
    EventSystem::MoveTo({300, 215});  // the drag begins here
    EventSystem::MoveTo({300, 415});
    EXPECT_FLOAT_EQ(Y(), 200.0f);
    EXPECT_TRUE(s->IsDragging());
    EventSystem::PointerUpAt({300, 415});
    EXPECT_FALSE(s->IsDragging());
    EXPECT_FLOAT_EQ(s->VerticalNormalizedPosition(), 0.75f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecelerates) {
    ScrollRect* s = Make();
    Drag(10.0f, 6);
    const float released = Y();
    EXPECT_GT(s->Velocity().y, 300.0f);
    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 600 && s->Velocity().y != 0.0f; ++i) {
        Frames(1);
        steps.push_back(Y() - last);
        last = Y();
    }
    EXPECT_EQ(s->Velocity().y, 0.0f);
    ASSERT_GT(steps.size(), 10u);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-4f);
    EXPECT_GT(Y(), released + 100.0f);
    EXPECT_LT(Y(), 800.0f);

    // A touch stops the glide.
    Drag(10.0f, 6);
    Frames(2);
    EventSystem::PointerDownAt({300, 300});
    EXPECT_EQ(s->Velocity(), Vec2{});
    EventSystem::PointerUpAt({300, 300});
}

TEST_F(ScrollRectTest, PastTheEdgeElasticSpringsBackAndClampedStops) {
    ScrollRect* elastic = Make(ScrollMovementType::Elastic);
    EventSystem::PointerDownAt({300, 300});
    EventSystem::MoveTo({300, 290});
    EventSystem::MoveTo({300, 190});  // pull the top of the content down by 100
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), -100.0f);  // the rubber band gives less than the pull
    EventSystem::PointerUpAt({300, 190});
    Frames(60);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    EXPECT_EQ(elastic->Velocity(), Vec2{});
    DestroyImmediate(elastic->node());

    Make(ScrollMovementType::Clamped);
    EventSystem::PointerDownAt({300, 300});
    EventSystem::MoveTo({300, 290});
    EventSystem::MoveTo({300, 190});
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EventSystem::MoveTo({300, 2000});  // and at the far edge
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    EventSystem::PointerUpAt({300, 2000});
}

TEST_F(ScrollRectTest, NormalizedPositionAndTheWheel) {
    ScrollRect* s = Make();
    s->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    s->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 400.0f);
    Frames(1);
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back(), 0.5f);
    const size_t reported = positions.size();
    Frames(2);  // nothing moved: nothing reported
    EXPECT_EQ(positions.size(), reported);

    EventSystem::ScrollAt({300, 300}, {0.0f, -1.0f});  // toward the user: further down
    EXPECT_FLOAT_EQ(Y(), 400.0f + s->scrollSensitivity);
    EventSystem::ScrollAt({300, 300}, {0.0f, 2.0f});
    EXPECT_FLOAT_EQ(Y(), 400.0f - s->scrollSensitivity);
}

TEST_F(ScrollRectTest, AnimateToGlidesAndATouchStopsIt) {
    ScrollRect* s = Make();
    std::vector<float> progress;
    auto note = [&](float p) { progress.push_back(p); };
    s->AnimateTo({0.0f, 600.0f}, 0.5f, note);
    Frames(15);
    EXPECT_GT(Y(), 300.0f);  // ease-out: past halfway at half time
    EXPECT_LT(Y(), 600.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(Y(), 600.0f);
    EXPECT_FALSE(s->IsAnimating());
    ASSERT_GE(progress.size(), 30u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 1);

    progress.clear();
    s->AnimateTo({0.0f, 0.0f}, 0.5f, note);
    Frames(5);
    EventSystem::PointerDownAt({300, 300});
    EXPECT_FALSE(s->IsAnimating());
    EventSystem::PointerUpAt({300, 300});
    const size_t reported = progress.size();
    Frames(30);
    EXPECT_EQ(progress.size(), reported);  // stopped: no more, and never 1
    EXPECT_LT(progress.back(), 1.0f);

    s->AnimateTo({0.0f, 100.0f}, 0.0f, note);  // a jump reports its end at once
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

}  // namespace
}  // namespace engine
