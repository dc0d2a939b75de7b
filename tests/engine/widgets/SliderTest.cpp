/*
 * Builds a slider under a canvas, drives it through setters and synthetic pointer events, and
 * checks its value, the anchors of its fill and handle, and the values its listener received. Make
 * must run first in each test, since it creates the nodes that fill and handle point to and hooks
 * up the listener that appends to changes. The track spans x from 100 to 500, so a pointer at x
 * stands for the fraction (x - 100) / 400, clamped to 0 and 1.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/events/FakeUi.h"

namespace engine {
namespace {

using fake::Box;

// Anchors on the parent's corners with a zero sizeDelta give the node exactly its parent's rect,
// so the fill and slide areas are as wide as the slider itself.
Node* Stretch(const char* name, Node* parent) {
    Node* n = Node::Create(name, parent);
    n->anchorMin = {0.0f, 0.0f};
    n->anchorMax = {1.0f, 1.0f};
    n->sizeDelta = {0.0f, 0.0f};
    return n;
}

class SliderTest : public fake::UiTest {
  protected:
    // A 400 x 40 slider at (100, 100): a fill area with its fill, a slide area with a 20-wide
    // handle.
    Slider* Make(SliderDirection direction = SliderDirection::LeftToRight) {
        Node* n = Box("Slider", canvas, {100, 100, 400, 40});
        fill = Stretch("Fill", Stretch("Fill Area", n));
        Node* handleArea = Stretch("Handle Slide Area", n);
        handle = Box("Handle", handleArea, {0, 0, 20, 0});
        handle->pivot = {0.5f, 0.5f};
        auto* s = n->AddComponent<Slider>();
        s->fillRect = fill;
        s->handleRect = handle;
        s->direction = direction;
        s->Refresh();
        // Added after Refresh, so changes holds only what is reported once the slider is set up.
        s->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        return s;
    }
    Node* fill = nullptr;
    Node* handle = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValuesAreClampedAndRounded) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // One slider runs through all the rows. The reversed range 10 to 0 still accepts 5, and the
    // empty range 2 to 2 turns 7 into 2.
    const Case cases[] = {
        {0, 1, false, 1.5f, 1.0f}, {0, 1, false, -2.0f, 0.0f}, {0, 10, true, 3.4f, 3.0f},
        {0, 10, true, 3.6f, 4.0f}, {10, 0, false, 5.0f, 5.0f}, {-5, 5, false, -9.0f, -5.0f},
        {2, 2, false, 7.0f, 2.0f},
    };
    Slider* s = Make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->Value(), c.expected);
    }
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    struct Case {
        SliderDirection direction;
        Vec2 fillMin, fillMax;
        float handleAnchor;
    };
    // A value of 2 in 0 to 8 is a quarter of the way. The reversed directions measure from the far
    // side, so the handle sits at 1 - 0.25 = 0.75 and the fill runs from there to 1.
    const Case cases[] = {
        {SliderDirection::LeftToRight, {0, 0}, {0.25f, 1}, 0.25f},
        {SliderDirection::RightToLeft, {0.75f, 0}, {1, 1}, 0.75f},
        {SliderDirection::BottomToTop, {0, 0}, {1, 0.25f}, 0.25f},
        {SliderDirection::TopToBottom, {0, 0.75f}, {1, 1}, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Slider* s = Make(c.direction);
        s->SetRange(0, 8);
        s->SetValue(2);
        EXPECT_EQ(fill->anchorMin, c.fillMin);
        EXPECT_EQ(fill->anchorMax, c.fillMax);
        const bool x = c.direction == SliderDirection::LeftToRight ||
                       c.direction == SliderDirection::RightToLeft;
        EXPECT_FLOAT_EQ(x ? handle->anchorMin.x : handle->anchorMin.y, c.handleAnchor);
        EXPECT_FLOAT_EQ(x ? handle->anchorMax.x : handle->anchorMax.y, c.handleAnchor);
        // The next Make overwrites fill and handle and puts its slider in the same place, so this
        // one has to go first.
        DestroyImmediate(s->node());
    }
}

TEST_F(SliderTest, PressAndDragSetTheValueAndReportOnlyChanges) {
    Slider* s = Make();
    EventSystem::PointerDownAt({200, 120});  // a quarter along: the handle jumps there
    EXPECT_FLOAT_EQ(s->Value(), 0.25f);
    EventSystem::MoveTo({202, 120});  // sliders drag from the first move, no threshold
    EXPECT_FLOAT_EQ(s->Value(), 0.255f);
    EventSystem::MoveTo({400, 130});
    EventSystem::MoveTo({900, 130});  // past the end
    EventSystem::MoveTo({950, 130});
    EventSystem::PointerUpAt({950, 130});
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);
    // x = 400 gives 0.75 and x = 900 clamps to 1. The move to 950 clamps to 1 again, so it adds no
    // entry.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.255f, 0.75f, 1.0f}));

    s->wholeNumbers = true;
    s->SetRange(0, 4);
    // Cleared after the range change, so a report caused by the new limits would not be counted
    // with the press.
    changes.clear();
    EventSystem::PointerDownAt({340, 120});  // 60 %: 2.4 rounds to 2
    EventSystem::PointerUpAt({340, 120});
    EXPECT_EQ(changes, (std::vector<float>{2.0f}));
}

TEST_F(SliderTest, PressingTheHandleKeepsTheGrabPoint) {
    Slider* s = Make();
    s->SetValueWithoutNotify(0.5f);  // the handle's centre is at x = 300
    EventSystem::PointerDownAt({305, 120});
    EXPECT_FLOAT_EQ(s->Value(), 0.5f);
    // The press was 5 to the right of the centre and that offset is kept: 345 - 5 = 340, which is
    // 240 / 400 = 0.6.
    EventSystem::MoveTo({345, 120});
    EXPECT_FLOAT_EQ(s->Value(), 0.6f);
    EventSystem::PointerUpAt({345, 120});
    // When not interactable, a press at x = 150, which would otherwise mean 0.125, leaves the
    // value alone.
    s->interactable = false;
    EventSystem::PointerDownAt({150, 120});
    EventSystem::PointerUpAt({150, 120});
    EXPECT_FLOAT_EQ(s->Value(), 0.6f);
}

}  // namespace
}  // namespace engine
