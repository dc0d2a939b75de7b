#include "engine/render/Texture.h"

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Texture::Texture(PixelImage image) : image_(std::move(image)), id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::FromImage(PixelImage image) {
    return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba) {
    PixelImage image;
    if (width > 0 && height > 0 &&
        rgba.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        image.width = width;
        image.height = height;
        image.rgba.assign(rgba.begin(), rgba.begin() + static_cast<ptrdiff_t>(width) * height * 4);
    } else {
        Log::Warning("[Render] texture pixels do not match " + std::to_string(width) + "x" +
                     std::to_string(height));
    }
    return FromImage(std::move(image));
}

std::shared_ptr<Texture> Texture::FromPng(std::span<const uint8_t> bytes, std::string_view what) {
    auto image = PixelImage::Decode(bytes);
    if (!image) {
        Log::Warning("[Render] not a picture: " + std::string(what));
        return nullptr;
    }
    return FromImage(std::move(*image));
}

void Texture::SetImage(PixelImage image) {
    image_ = std::move(image);
    ++version_;
    grey_.reset();
}

const std::shared_ptr<Texture>& Texture::Grey() {
    if (!grey_) {
        grey_ = std::make_shared<Texture>(MakeGreyImage(image_));
        grey_->isGrey_ = true;
    }
    return grey_;
}

PixelImage MakeGreyImage(const PixelImage& image) {
    PixelImage out = image;
    for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        const float y = 0.299f * out.rgba[i] + 0.587f * out.rgba[i + 1] + 0.114f * out.rgba[i + 2];
        const auto v = static_cast<uint8_t>(y + 0.5f);
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = v;
    }
    return out;
}

}  // namespace engine
