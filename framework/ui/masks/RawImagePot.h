#pragma once
// RawImagePot: a raw image that can go back to the size it was laid out for.

#include "engine/assets/FieldTableFwd.h"
#include "engine/ui/RawImage.h"

namespace kitbase::ui {

class RawImagePot : public engine::RawImage {
  public:
    engine::Vec2 OriginSize{100.0f, 100.0f};

    static void DescribeFields(engine::FieldTable<RawImagePot>& f);

    // Collapses the anchors to their minimum and takes OriginSize.
    void SetOriginSize();
};

}  // namespace kitbase::ui
