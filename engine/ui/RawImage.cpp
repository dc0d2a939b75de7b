#include "engine/ui/RawImage.h"

#include "engine/core/Node.h"

namespace engine {

bool RawImage::SetPngBytes(std::span<const uint8_t> bytes) {
    auto texture = Texture::FromPng(bytes, node() ? node()->Name() : "raw image");
    if (!texture) return false;
    texture_ = std::move(texture);
    return true;
}

void RawImage::SetPixels(int width, int height, std::span<const uint8_t> rgba) {
    texture_ = Texture::FromPixels(width, height, rgba);
}

void RawImage::SetNativeSize() {
    if (texture_ && node())
        node()->SetSize(
            {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())});
}

std::string_view RawImage::Label() const {
    return texture_ ? std::string_view(texture_->Path()) : std::string_view();
}

bool RawImage::BatchTexture(const Texture*& texture) const {
    texture = !texture_ ? nullptr : grey ? texture_->Grey().get() : texture_.get();
    return true;
}

void RawImage::Populate(DrawContext& ctx) {
    if (!texture_) return;
    Texture* t = grey ? texture_->Grey().get() : texture_.get();
    ctx.Quad(t, uvRect, node()->GetRect(), color);
}

}  // namespace engine
