/*
 * Draws one textured quad and tracks whether its texture, size or opacity setting has changed
 * since. The setters ignore an equal value and otherwise raise _needUpdate; Populate reads the
 * current fields and lowers the flag.
 */
#include "framework/ui/masks/PotSprite.h"

#include <array>

#include "engine/assets/FieldTable.h"

namespace kitbase::ui {

void PotSprite::DescribeFields(engine::FieldTable<PotSprite>& f) {
    f.Color("Color", &PotSprite::color);
    f.Vec2("_size", &PotSprite::_size);
    f.Bool("_transparent", &PotSprite::_transparent);
}

void PotSprite::SetTexture(std::shared_ptr<engine::Texture> texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    _needUpdate = true;
}

void PotSprite::SetSize(engine::Vec2 size) {
    if (size.x == _size.x && size.y == _size.y) return;
    _size = size;
    _needUpdate = true;
}

void PotSprite::SetTransparent(bool transparent) {
    if (transparent == _transparent) return;
    _transparent = transparent;
    _needUpdate = true;
}

void PotSprite::Populate(engine::DrawContext& ctx) {
    engine::Color c = DrawColor();
    if (!_transparent) c.a = 1.0f;
    const float w = _size.x, h = _size.y;
    // A _size of 100 by 100 gives a rectangle starting at (-50, -50), which keeps the quad's
    // middle on the origin.
    ctx.Quad(_texture.get(), {0, 0, 1, 1}, {-w / 2, -h / 2, w, h}, c);
    _needUpdate = false;
}

}  // namespace kitbase::ui
