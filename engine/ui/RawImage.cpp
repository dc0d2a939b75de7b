/*
 * Draws one texture as a single quad, taking it from a template path, PNG bytes or raw pixels.
 * Each source ends up in texture_, which sizing, labelling, batching and drawing then read; while
 * it is null there is no label and Populate draws nothing.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/FieldTable.h"
#include "engine/assets/Resources.h"
#include "engine/core/Node.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Throws when the value is not a string or nothing loads, so a successful parse never yields null.
std::shared_ptr<Texture> ParseTexture(const kitbase::json::JToken& v) {
    if (!v.IsString()) throw std::runtime_error("expected a texture path");
    const std::string path = v.AsString();
    auto texture = Resources::Load<Texture>(path, AssetType::Texture);
    if (!texture) throw std::runtime_error("no texture at \"" + path + "\"");
    return texture;
}

}  // namespace

// The new texture takes the node's name, or "raw image" without a node. A failed decode returns
// false and keeps the old texture.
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
    // The casts are required: braces do not allow an implicit narrowing from int to float.
    if (texture_ && node())
        node()->SetSize(
            {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())});
}

std::string_view RawImage::Label() const {
    return texture_ ? std::string_view(texture_->Path()) : std::string_view();
}

bool RawImage::BatchTexture(const Texture*& texture) const {
    // Makes the same grey or normal choice as Populate; the two must agree, since batching relies
    // on this answer.
    texture = !texture_ ? nullptr : grey ? texture_->Grey().get() : texture_.get();
    return true;
}

void RawImage::Populate(DrawContext& ctx) {
    if (!texture_) return;
    Texture* t = grey ? texture_->Grey().get() : texture_.get();
    ctx.Quad(t, uvRect, node()->GetRect(), DrawColor());
}

void RawImage::DescribeFields(engine::FieldTable<RawImage>& f) {
    f.Inherit(&Graphic::DescribeFields);
    f.Custom("texture", &RawImage::texture_, ParseTexture);
}

}  // namespace engine
