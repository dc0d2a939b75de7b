// Regrouping draws by texture: fewer texture changes, and never a change on screen (overlapping
// draws keep their order; nothing crosses a fixed draw or a change of layer or clip).

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/ui/detail/DrawBatcher.h"

namespace {

using namespace engine;

// Feeds lists of rectangles to the batcher and checks the draw order it returns, as indices into
// the list. Small scenes have their exact order written out, while random scenes are checked
// against the rules every order must keep. At builds the items, Order runs the batcher and
// Switches measures the gain.
const int kA = 0, kB = 0;
// Textures are told apart by address, so two separate objects are enough even though both hold 0.
const void* const A = &kA;
const void* const B = &kB;

// Items are 100 by 100, so two of them overlap when they lie at most 100 apart on both axes.
BatchItem At(float x, float y, const void* texture, uint32_t run = 0, bool movable = true) {
    BatchItem item;
    item.bounds = {x, y, 100, 100};
    item.texture = texture;
    item.run = run;
    item.movable = movable;
    return item;
}

std::vector<size_t> Order(const std::vector<BatchItem>& items) {
    DrawBatcher batcher;
    std::vector<size_t> order;
    batcher.Order(items, order);
    return order;
}

// Counts neighbours with different textures; an empty or single-item order gives 0.
int Switches(const std::vector<BatchItem>& items, const std::vector<size_t>& order) {
    int n = 0;
    for (size_t i = 1; i < order.size(); ++i)
        if (items[order[i]].texture != items[order[i - 1]].texture) ++n;
    return n;
}

TEST(DrawBatcherTest, TilesGroupFramesThenFaces) {
    // Two tiles apart, each a frame (A) with a face (B) on it; a third overlaps the second.
    const std::vector<BatchItem> items = {At(0, 0, A),    At(10, 10, B), At(500, 0, A),
                                          At(510, 10, B), At(550, 0, A), At(560, 10, B)};
    // Tile 3's frame covers tile 2's face, so it waits for it; the faces still pair up.
    EXPECT_EQ(Order(items), (std::vector<size_t>{0, 2, 1, 3, 4, 5}));
}

TEST(DrawBatcherTest, FixedDrawsAndRunChangesAreBarriers) {
    struct Case {
        const char* name;
        std::vector<BatchItem> items;
        // In "run between", drawing 2 before 1 would save a change, but grouping starts afresh in
        // the new run and does not look back at item 0's texture.
        std::vector<size_t> order;
    } cases[] = {
        {"free", {At(0, 0, A), At(500, 0, B), At(1000, 0, A)}, {0, 2, 1}},
        {"fixed between", {At(0, 0, A), At(500, 0, B, 0, false), At(1000, 0, A)}, {0, 1, 2}},
        {"run between", {At(0, 0, A), At(500, 0, B, 1), At(1000, 0, A, 1)}, {0, 1, 2}},
        {"same texture overlap",
         {At(0, 0, A), At(50, 0, A), At(500, 0, B), At(60, 0, A)},
         {0, 1, 3, 2}},
        {"touching edges overlap", {At(0, 0, A), At(100, 0, B), At(200, 0, A)}, {0, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(Order(c.items), c.order) << c.name;
}

TEST(DrawBatcherTest, RandomScenesKeepEveryOverlapInOrder) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> pos(0, 1000);
    const int textures[4] = {};
    for (int scene = 0; scene < 50; ++scene) {
        std::vector<BatchItem> items;
        for (int i = 0; i < 120; ++i) {
            // i / 40 splits the 120 items into runs 0, 1 and 2 of 40 each.
            BatchItem item = At(pos(random), pos(random), &textures[random() % 4], i / 40);
            item.bounds.width = 20 + pos(random) / 5;
            // About one item in twenty is fixed.
            item.movable = random() % 20 != 0;
            items.push_back(item);
        }
        const std::vector<size_t> order = Order(items);
        ASSERT_EQ(order.size(), items.size());
        // Turns the order around, from item to position. The item count is no valid position, so
        // it marks items that were not placed.
        std::vector<size_t> at(items.size(), items.size());
        for (size_t p = 0; p < order.size(); ++p) at[order[p]] = p;
        ASSERT_EQ(std::count(at.begin(), at.end(), items.size()), 0) << "each draw once";
        for (size_t i = 0; i < items.size(); ++i) {
            for (size_t j = i + 1; j < items.size(); ++j) {
                const Rect& a = items[i].bounds;
                const Rect& b = items[j].bounds;
                // Uses <=, so rectangles that only touch count as overlapping, as in the table
                // above.
                const bool overlap = a.x <= b.x + b.width && b.x <= a.x + a.width &&
                                     a.y <= b.y + b.height && b.y <= a.y + a.height;
                const bool barrier =
                    !items[i].movable || !items[j].movable || items[i].run != items[j].run;
                if (overlap || barrier) {
                    EXPECT_LT(at[i], at[j]) << scene << ": " << i << "," << j;
                }
            }
        }
        std::vector<size_t> identity(items.size());
        for (size_t i = 0; i < identity.size(); ++i) identity[i] = i;
        // Grouping may fail to help, but it must not add texture changes to the list order.
        EXPECT_LE(Switches(items, order), Switches(items, identity));
    }
}

}  // namespace
