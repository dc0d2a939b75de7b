#pragma once
// NCellLine: the line drawn between a matched pair while it clears. Its points are in its own
// node's space; each stretch between two points is one of its segment images, turned to lie
// along it.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game::numbers {

class NCellLine : public engine::Behaviour {
  public:
    // Two points closer than this in x or in y are joined straight, else by an L.
    static constexpr float kStraight = 5.0f;

    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<NCellLine>& f);
    std::vector<engine::Ref<engine::Image>> segments;  // at least two
    float width = 14.0f;
    std::vector<engine::Vec2> points;

    // The points from cell a to cell b, both given in world space: a straight line, or an L
    // through (b.x, a.y).
    static std::vector<engine::Vec2> Route(engine::Vec2 a, engine::Vec2 b);
    // Shows the line between two world points.
    void Show(engine::Vec2 a, engine::Vec2 b);
    void Hide();
    bool IsShown() const;
};

}  // namespace game::numbers
