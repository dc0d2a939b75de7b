/*
 * Checks that a scrolling list keeps item nodes only for what is in view and binds them again as
 * it moves. A helper builds the scroll view, the list, an item template and a binder that writes
 * the index into each item, so that an item's position can be compared with the index it was bound
 * to. Tests move the list through ScrollRect, ScrollTo or a simulated drag. Fields such as spacing
 * are assigned directly, and a new SetCount then lays the list out again.
 */
#include "engine/ui/RecyclingList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/events/FakeUi.h"

namespace engine {
namespace {

using fake::Box;

struct Cell : Behaviour {
    // Holds the index of the latest binding; -1 means the item was never bound.
    int index = -1;
};

class RecyclingListTest : public fake::UiTest {
  protected:
    // A view of size `view` at the origin with a list of `count` items.
    RecyclingList* Make(Vec2 view, Vec2 itemSize, int count, bool vertical = true,
                        int columns = 1) {
        Node* n = Box("List", canvas, {0, 0, view.x, view.y});
        auto* scroll = n->AddComponent<ScrollRect>();
        scroll->content = Node::Create("Content", n);
        auto* list = n->AddComponent<RecyclingList>();
        list->vertical = vertical;
        list->columns = columns;
        list->itemSize = itemSize;
        list->SetItemTemplate(
            std::make_shared<CodeTemplate>("Cell", [](Node* root) { root->AddComponent<Cell>(); }));
        // Counts each binding, including those of reused nodes, so `binds` can exceed the number
        // of instances.
        list->SetBinder([this](int index, Node* item) {
            item->GetComponent<Cell>()->index = index;
            ++binds;
        });
        list->onPageChanged.AddListener([this](int page) { pages.push_back(page); });
        // Comes last, once the sizes, template, binder and listeners are in place. It already
        // reports page 0, which the paged test relies on.
        list->SetCount(count);
        return list;
    }
    // Every visible item is bound to its own index and placed in its own slot.
    void ExpectConsistent(RecyclingList* list, float stride) {
        for (int i = 0; i < list->Count(); ++i) {
            Node* item = list->ItemAt(i);
            if (!item) continue;
            EXPECT_EQ(item->GetComponent<Cell>()->index, i);
            EXPECT_FLOAT_EQ(item->anchoredPosition.y, -(i * stride + stride * 0.5f));
        }
    }

    int binds = 0;
    std::vector<int> pages;
};

TEST_F(RecyclingListTest, OnlyVisibleItemsAreInstancedAndTheyAreReused) {
    RecyclingList* list = Make({400, 1000}, {400, 100}, 1000);
    EXPECT_EQ(list->InstanceCount(), 10);
    EXPECT_EQ(list->VisibleCount(), 10);
    EXPECT_EQ(binds, 10);
    EXPECT_FLOAT_EQ(list->node()->GetComponent<ScrollRect>()->content->Size().y, 100000.0f);

    auto* scroll = list->node()->GetComponent<ScrollRect>();
    // A step of 37 leaves the view straddling items, so up to 11 are needed instead of 10. The
    // last position is 98975, where items 989 to 999 are in view.
    for (float y = 0; y <= 99000; y += 37) {
        scroll->SetContentPosition({0, y});
        list->UpdateVisible();
    }
    EXPECT_LE(list->InstanceCount(), 11);
    EXPECT_LE(binds, 1000 + 11);  // each item bound about once on the way down
    ExpectConsistent(list, 100);
    EXPECT_NE(list->ItemAt(999), nullptr);
    EXPECT_EQ(list->ItemAt(0), nullptr);
}

TEST_F(RecyclingListTest, GridsFillLinesOfColumnsCentredAcross) {
    RecyclingList* list = Make({400, 300}, {100, 100}, 10, true, 3);
    list->spacing = {10, 10};
    // The same count again, only to apply the new spacing.
    list->SetCount(10);
    // Ten items in three columns make four lines: 4 * 100 plus 3 gaps of 10 is 430.
    EXPECT_EQ(list->LineCount(), 4);
    EXPECT_FLOAT_EQ(list->node()->GetComponent<ScrollRect>()->content->Size().y, 430.0f);
    Node* item = list->ItemAt(4);  // line 1, slot 1
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->anchoredPosition, (Vec2{200.0f, -160.0f}));
    EXPECT_EQ(list->ItemAt(9), nullptr);  // line 3 starts at 330, below the view
}

TEST_F(RecyclingListTest, ScrollToPutsTheItemInViewWithinRange) {
    RecyclingList* list = Make({400, 1000}, {400, 100}, 1000);
    struct Case {
        int index;
        float offset, pivot, expected;
    };
    // The offset is a share of the view and the pivot a share of the item. Item 12 starts at 1200;
    // minus half the view that is 700, and plus half an item 750. The result stays between 0 and
    // 100000 - 1000 = 99000, and an index out of range is clamped first.
    const Case cases[] = {
        {500, 0, 0, 50000}, {999, 0, 0, 99000},    {5000, 0, 0, 99000}, {-3, 0, 0, 0},
        {12, 0.5f, 0, 700}, {12, 0.5f, 0.5f, 750}, {2, 0.5f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        list->ScrollTo(c.index, c.offset, c.pivot);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected);
        EXPECT_NE(list->ItemAt(std::clamp(c.index, 0, 999)), nullptr);
        ExpectConsistent(list, 100);
    }
    list->ScrollTo(999);
    list->SetCount(5);  // a shorter list: back in range, the rest recycled
    // Five items fill 500 of the 1000 high view, so 0 is the only position left.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    EXPECT_EQ(list->VisibleCount(), 5);
    ExpectConsistent(list, 100);
}

TEST_F(RecyclingListTest, PagedListsSnapToPagesAndReportThem) {
    RecyclingList* list = Make({400, 600}, {400, 600}, 3, false);
    list->paged = true;
    auto* scroll = list->node()->GetComponent<ScrollRect>();
    EXPECT_EQ(pages, (std::vector<int>{0}));

    auto drag = [&](float dx, int frames) {
        Vec2 p{300, 300};
        EventSystem::PointerDownAt(p);
        // The first move uses up the drag threshold, so the steps that follow add up to `dx`.
        p.x -= EventSystem::DragThreshold();
        EventSystem::MoveTo(p);
        for (int i = 0; i < frames; ++i) {
            p.x -= dx / frames;
            EventSystem::MoveTo(p);
            // Only drags of several steps let time pass between moves, which gives the drag of 90
            // its speed. A drag of one step is judged by distance alone, against half a page, or
            // 200.
            if (frames > 1) Frames(1);
        }
        EventSystem::PointerUpAt(p);
        // Gives the snap enough frames to finish before the position is read.
        Frames(30);
    };
    drag(150, 1);  // slow and short: back to page 0
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    drag(250, 1);  // past the middle: page 1
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 400.0f);
    drag(90, 3);  // short but fast: a flick moves on
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 800.0f);
    drag(300, 1);  // the last page stays the last
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 800.0f);
    // Snapping back to the current page, or staying on the last one, reports nothing.
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->CurrentPage(), 2);

    list->ScrollToPage(0, true);
    std::vector<float> progress;
    // Returns false and leaves the running glide alone: its callback is never called, and the list
    // still arrives at page 0.
    EXPECT_FALSE(list->SmoothScrollTo(
        1, 0.2f, 0, 0, [&](float p) { progress.push_back(p); },
        false));  // a glide runs
    Frames(30);
    EXPECT_TRUE(progress.empty());
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
    EXPECT_EQ(pages.back(), 0);
    EXPECT_FALSE(scroll->IsAnimating());
}

}  // namespace
}  // namespace engine
