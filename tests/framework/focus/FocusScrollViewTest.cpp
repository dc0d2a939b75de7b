// Scrolling a focused cell into view: cells inside, left, right, above, below and wider than the
// view, with and without a fix container.

#include "framework/focus/FocusScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace kitbase::focus {
namespace {

TEST(FocusScrollViewTest, OffsetsBringTheCellIntoView) {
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
    const CellEdges plain = EdgesOf(*cell, nullptr);
    const CellEdges moved = EdgesOf(*cell, fix);
    EXPECT_FLOAT_EQ(moved.left - plain.left, fix->LocalPosition().x);
    EXPECT_FLOAT_EQ(moved.top - plain.top, fix->LocalPosition().y);
    EXPECT_FLOAT_EQ(plain.right - plain.left, 40.0f);
    EXPECT_FLOAT_EQ(plain.top - plain.bottom, 20.0f);
}

}  // namespace
}  // namespace kitbase::focus
