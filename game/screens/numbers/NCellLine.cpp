/*
 * Draws the path between two cells with a fixed set of images. Show gets the world points from
 * Route, converts them to this node's space, and lays one image along each stretch. The points
 * list doubles as the shown state: Hide empties it and IsShown checks it.
 */
#include "game/screens/numbers/NCellLine.h"

#include <cmath>
#include <numbers>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"

namespace game::numbers {

std::vector<engine::Vec2> NCellLine::Route(engine::Vec2 a, engine::Vec2 b) {
    // From (0, 0), a target at (3, 200) is joined by one slightly slanted stretch, while (100,
    // 200) gets a corner at (100, 0).
    if (std::abs(a.x - b.x) <= kStraight || std::abs(a.y - b.y) <= kStraight) return {a, b};
    return {a, {b.x, a.y}, b};
}

void NCellLine::Show(engine::Vec2 a, engine::Vec2 b) {
    points.clear();
    for (engine::Vec2 p : Route(a, b)) points.push_back(node()->InverseTransformPoint(p));
    for (size_t i = 0; i < segments.size(); ++i) {
        engine::Image* image = segments[i].Get();
        if (!image) continue;
        engine::Node* n = image->node();
        // There is one stretch fewer than points, so a straight line uses image 0 and switches off
        // what an earlier L left in image 1.
        if (i + 1 >= points.size()) {
            n->SetActive(false);
            continue;
        }
        const engine::Vec2 from = points[i], to = points[i + 1];
        const float dx = to.x - from.x, dy = to.y - from.y;
        n->anchorMin = n->anchorMax = {0.5f, 0.5f};
        n->pivot = {0.5f, 0.5f};
        n->anchoredPosition = {(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f};
        // Each stretch runs on by half the width, so the corner of an L is closed.
        n->sizeDelta = {std::sqrt(dx * dx + dy * dy) + width, width};
        // The node takes degrees while atan2 gives radians; a stretch straight up comes to 90.
        n->localRotation = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
        n->SetActive(true);
    }
    node()->SetActive(true);
}

void NCellLine::Hide() {
    points.clear();
    node()->SetActive(false);
}

bool NCellLine::IsShown() const {
    return node()->ActiveSelf() && !points.empty();
}

void NCellLine::DescribeFields(engine::FieldTable<NCellLine>& f) {
    f.List("segments", &NCellLine::segments);
    f.Float("width", &NCellLine::width);
}

}  // namespace game::numbers
