/*
 * Builds sprites over a shared texture and converts their pixel rectangles to texture coordinates.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect,
               SpriteBorder border)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), border_(border) {}

std::shared_ptr<Sprite> Sprite::Whole(std::string name, std::shared_ptr<Texture> texture) {
    // The size is read before the texture is moved away below.
    PixelRect rect{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect);
}

Rect Sprite::Uv() const {
    // A missing or zero-sized texture divides by 1 rather than 0. At width 256, x 64 and w 128
    // become 0.25 and 0.5.
    const float tw = texture_ && texture_->Width() > 0 ? static_cast<float>(texture_->Width()) : 1;
    const float th =
        texture_ && texture_->Height() > 0 ? static_cast<float>(texture_->Height()) : 1;
    return {rect_.x / tw, rect_.y / th, rect_.w / tw, rect_.h / th};
}

}  // namespace engine
