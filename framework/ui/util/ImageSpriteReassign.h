#pragma once
// ImageSpriteReassign: gives an image its sprite when it wakes: spriteName as a sprite path,
// or, with atlasPath, the sprite of that name in that atlas (no atlas or no such sprite: no
// sprite). autoResize then sizes the node to the sprite.

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace kitbase::ui {

class ImageSpriteReassign : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<ImageSpriteReassign>& f);
    std::string atlasPath;
    std::string spriteName;
    bool autoResize = false;
    engine::Ref<engine::Image> image;  // its own image when unset

  protected:
    void Awake() override;
};

}  // namespace kitbase::ui
