/*
 * Regroups a frame's draws by texture without changing how overlapping ones stack. Order cuts the
 * list into stretches that may be mixed, and OrderRun sorts each by depth and then by texture. The
 * scratch vectors belong to the object, so one batcher cannot serve two calls at once.
 */
#include "engine/ui/detail/DrawBatcher.h"

#include <algorithm>

namespace engine {
namespace {

// Touching counts as overlapping: filtering reads a texel across the edge.
bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

}  // namespace

void DrawBatcher::Order(const std::vector<BatchItem>& items, std::vector<size_t>& order) {
    order.clear();
    size_t begin = 0;
    while (begin < items.size()) {
        size_t end = begin + 1;
        // An unmovable draw forms a stretch of one, which keeps it in place.
        if (items[begin].movable)
            while (end < items.size() && items[end].movable && items[end].run == items[begin].run)
                ++end;
        OrderRun(items, begin, end, order);
        begin = end;
    }
}

void DrawBatcher::OrderRun(const std::vector<BatchItem>& items, size_t begin, size_t end,
                           std::vector<size_t>& order) {
    const size_t n = end - begin;
    if (n <= 2) {
        for (size_t i = begin; i < end; ++i) order.push_back(i);
        return;
    }
    depth_.assign(n, 0);
    group_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const BatchItem& item = items[begin + i];
        int d = 0;
        group_[i] = i;
        for (size_t j = 0; j < i; ++j) {
            const BatchItem& other = items[begin + j];
            if (other.texture == item.texture) {
                // The group is the index of the first draw with this texture. Draws A, B, A that
                // do not touch get groups 0, 1, 0 and come out as 0, 2, 1.
                if (group_[i] == i) group_[i] = group_[j];
                // Equal depth is enough within one texture, as the stable sort keeps their order.
                if (Touch(other.bounds, item.bounds)) d = std::max(d, depth_[j]);
            } else if (Touch(other.bounds, item.bounds)) {
                d = std::max(d, depth_[j] + 1);
            }
        }
        depth_[i] = d;
    }
    runOrder_.resize(n);
    for (size_t i = 0; i < n; ++i) runOrder_[i] = i;
    std::stable_sort(runOrder_.begin(), runOrder_.end(), [this](size_t a, size_t b) {
        if (depth_[a] != depth_[b]) return depth_[a] < depth_[b];
        return group_[a] < group_[b];
    });
    for (size_t i : runOrder_) order.push_back(begin + i);
}

}  // namespace engine
