#pragma once
// PotSprite: a textured quad of `Size()` reference pixels centred on its node's pivot, tinted
// by `color` ("Color" in templates). Opaque unless `Transparent()`: an opaque one draws with
// full alpha whatever the tint says.

#include <memory>

#include "engine/assets/FieldTableFwd.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace kitbase::ui {

class PotSprite : public engine::Graphic {
  public:
    static void DescribeFields(engine::FieldTable<PotSprite>& f);

    const std::shared_ptr<engine::Texture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<engine::Texture> texture);
    engine::Vec2 Size() const { return _size; }
    void SetSize(engine::Vec2 size);
    bool Transparent() const { return _transparent; }
    void SetTransparent(bool transparent);

    // The quad changed since it was last drawn.
    bool NeedUpdate() const { return _needUpdate; }

    void Populate(engine::DrawContext& context) override;

  private:
    std::shared_ptr<engine::Texture> _texture;
    engine::Vec2 _size{100.0f, 100.0f};
    bool _transparent = false;
    bool _needUpdate = true;
};

}  // namespace kitbase::ui
