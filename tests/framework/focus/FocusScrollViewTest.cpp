// Scrolling a focused cell into view: cells inside, left, right, above, below and wider than the
// view, with and without a fix container.

#include "framework/focus/FocusScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/focus/FocusFinger.h"
#include "framework/focus/FocusManager.h"

namespace kitbase::focus {
namespace {

TEST(FocusScrollViewTest, OffsetsBringTheCellIntoView) {
    // The view is 100 by 100 with its pivot at the top left, so x is visible from 0 to 100 and y
    // from 0 down to -100. The offset is what the cell must move by: a right edge at 130 needs
    // -30, a bottom edge at -130 needs 30. The cell from -20 to 150 is 170 wide and cannot fit, so
    // its left edge wins and it moves by 20.
    struct Case {
        const char* name;
        CellEdges cell;  // left, right, top, bottom
        engine::Vec2 offset;
    } cases[] = {
        {"inside", {10, 50, -10, -50}, {0, 0}},
        {"cut on the left", {-50, -10, -10, -50}, {50, 0}},
        {"cut on the right", {80, 130, -10, -50}, {-30, 0}},
        {"wider than the view: left edge", {-20, 150, -10, -50}, {20, 0}},
        {"above", {10, 50, 20, -10}, {0, -20}},
        {"below", {10, 50, -90, -130}, {0, 30}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 o =
            ScrollIntoViewOffset(c.cell, {0, 0}, {100, 100}, {0, 1}, true, true);
        EXPECT_FLOAT_EQ(o.x, c.offset.x) << c.name;
        EXPECT_FLOAT_EQ(o.y, c.offset.y) << c.name;
    }
    // A view that scrolls one way only leaves the other alone.
    const engine::Vec2 o = ScrollIntoViewOffset({-50, -10, 20, -10}, {0, 0}, {100, 100}, {0, 1},
                                                false, true);
    // The cell sticks out by 50 on the left, but horizontal scrolling is off, so x stays 0 while y
    // is still corrected.
    EXPECT_FLOAT_EQ(o.x, 0.0f);
    EXPECT_FLOAT_EQ(o.y, -20.0f);
}

TEST(FocusScrollViewTest, EdgesCountTheFixContainer) {
    engine::EngineInstance engine;
    engine::Node* fix = engine::Node::Create("Fix");
    fix->anchorMin = fix->anchorMax = {0, 1};
    fix->pivot = {0, 1};
    fix->sizeDelta = {300, 200};
    fix->anchoredPosition = {15, -25};
    engine::Node* cell = engine::Node::Create("Cell", fix);
    cell->anchorMin = cell->anchorMax = {0, 1};
    cell->pivot = {0.5f, 0.5f};
    cell->sizeDelta = {40, 20};
    cell->anchoredPosition = {30, -20};
    // The same cell is measured twice. Its own coordinates are relative to fix, so passing fix has
    // to shift the edges by exactly that node's local position.
    const CellEdges plain = EdgesOf(*cell, nullptr);
    const CellEdges moved = EdgesOf(*cell, fix);
    EXPECT_FLOAT_EQ(moved.left - plain.left, fix->LocalPosition().x);
    EXPECT_FLOAT_EQ(moved.top - plain.top, fix->LocalPosition().y);
    EXPECT_FLOAT_EQ(plain.right - plain.left, 40.0f);
    EXPECT_FLOAT_EQ(plain.top - plain.bottom, 20.0f);
}

// Warnings and errors logged while the object lives.
struct LoggedProblems {
    // The callback captures this, so the object must stay where it was built, and the destructor
    // removes the sink before lines goes away.
    LoggedProblems() {
        engine::Log::SetQuiet(true);
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) lines.emplace_back(line);
        });
    }
    ~LoggedProblems() { engine::Log::RemoveSink(sink); }
    std::vector<std::string> lines;
    int sink = 0;
};

TEST(FocusScrollViewTest, ACellWithoutAViewOrAGridItemWithoutAGridSkipsTheScrollAndSaysSo) {
    engine::EngineInstance engine;
    // Declared after the engine, so it is destroyed first and its sink is removed while the engine
    // still exists.
    LoggedProblems log;
    FocusManager::Ins()->SetEnable(true);
    engine::Node* cell = engine::Node::Create("Cell");
    auto* viewItem = cell->AddComponent<FocusScrollViewItem>();
    // Sits on the same node as viewItem, which is how focusing the button leads to viewItem's
    // attempt to scroll.
    auto* button = cell->AddComponent<FocusScrollViewButton>();
    engine::Node* loose = engine::Node::Create("Loose");
    auto* gridItem = loose->AddComponent<FocusOSAItem>();
    engine::Engine::Step(1.0f / 60.0f);
    FocusManager::Ins()->Focus(button);
    EXPECT_FALSE(viewItem->IsCanMove);
    FocusManager::Ins()->Focus(gridItem);
    // Each of the two focus calls logs one line, in call order. ASSERT also guards the indexing
    // below.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("Cell"), std::string::npos);
    EXPECT_NE(log.lines[1].find("Loose"), std::string::npos);
}

// A slow frame (factor x dt above 1) lands on the target instead of flying past it.
TEST(FocusScrollViewTest, TheGlidesOfTheContentAndThePointerStopAtTheirTargets) {
    engine::EngineInstance engine;
    engine::Node* view = engine::Node::Create("View");
    view->sizeDelta = {100, 100};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Without inertia the scroll view adds no movement of its own, so the content's position comes
    // from the glide alone.
    scroll->inertia = false;
    engine::Node* content = engine::Node::Create("Content", view);
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    content->sizeDelta = {100, 1000};
    scroll->content = engine::Ref<engine::Node>(content);
    engine::Node* cell = engine::Node::Create("Cell", content);
    cell->anchorMin = cell->anchorMax = {0, 1};
    cell->sizeDelta = {100, 100};
    cell->anchoredPosition = {50, -450};
    auto* item = cell->AddComponent<FocusScrollViewItem>();
    engine::Engine::Step(1.0f / 60.0f);
    // Called directly, without focusing the item. The cell lies about 450 below the top of the
    // content in a view only 100 high, so there is a distance to glide.
    item->UpdatePos();
    ASSERT_TRUE(item->IsCanMove);
    const engine::Vec2 target = item->targetPos;
    EXPECT_NE(target.y, content->LocalPosition().y);
    // An unlimited factor of 4 would overshoot: starting at 0 with a target of 400, the content
    // would land on 1600. Held to 1, it lands on the target.
    engine::Engine::Step(0.5f);  // 8 x 0.5 = 4
    EXPECT_NEAR(content->LocalPosition().y, target.y, 0.01f);

    engine::Node* pointer = engine::Node::Create("Pointer");
    auto* finger = pointer->AddComponent<FocusFinger>();
    engine::Node* button = engine::Node::Create("Button");
    button->sizeDelta = {10, 10};
    button->SetWorldPosition({300, 200});
    auto* focus = button->AddComponent<FocusItem>();
    finger->SetData(focus);
    engine::Engine::Step(0.5f);  // jumps once (and glides from then on)
    // Moved away after the first jump, so the next step has to glide back. An unlimited factor of
    // 7.5 would put x at 2250 instead of 300.
    pointer->SetWorldPosition({0, 0});
    engine::Engine::Step(0.5f);  // 15 x 0.5 = 7.5
    EXPECT_NEAR(pointer->WorldPosition().x, 300.0f, 0.01f);
    EXPECT_NEAR(pointer->WorldPosition().y, 200.0f, 0.01f);
}

}  // namespace
}  // namespace kitbase::focus
