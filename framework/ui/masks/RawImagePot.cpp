/*
 * Registers the template fields and restores the laid-out size.
 */
#include "framework/ui/masks/RawImagePot.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"

namespace kitbase::ui {

void RawImagePot::DescribeFields(engine::FieldTable<RawImagePot>& f) {
    f.Color("color", &RawImagePot::color);
    f.Bool("raycastTarget", &RawImagePot::raycastTarget);
    f.Vec2("OriginSize", &RawImagePot::OriginSize);
}

void RawImagePot::SetOriginSize() {
    engine::Node* n = node();
    // With both anchors equal there is no stretch, so sizeDelta alone is the size.
    n->anchorMax = n->anchorMin;
    n->sizeDelta = OriginSize;
}

}  // namespace kitbase::ui
