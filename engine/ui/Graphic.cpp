#include "engine/ui/Graphic.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"

namespace engine {

bool Graphic::Raycast(Vec2 canvasPoint) const {
    const Node* n = node();
    if (!n) return false;
    const Vec2 scale = n->WorldScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;  // squashed flat: nothing to hit
    const Vec2 local = n->InverseTransformPoint(canvasPoint);
    const Rect r = n->GetRect();
    // Edges inclusive, so a click on the border of a button still counts.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

void Graphic::DescribeFields(FieldTable<Graphic>& f) {
    f.Color("color", &Graphic::color);
    f.Bool("raycastTarget", &Graphic::raycastTarget);
    f.Bool("grey", &Graphic::grey);
}

}  // namespace engine
