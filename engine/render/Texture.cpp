/*
 * Holds picture pixels for drawing and manages when the CPU copy may be dropped and made again.
 * The factories fill image_ and, where the pixels can be reproduced, a source_ callback.
 * ReleasePixels empties image_ only if that callback exists, and Image or ScaledPixels calls it
 * when pixels are needed later. Width and height are stored separately so they outlast the
 * released pixels.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

bool& PixelsOnDemand() {
    static bool onDemand = false;
    return onDemand;
}

}  // namespace

// The sizes are read from image_, which works because the class declares image_ before them.
Texture::Texture(PixelImage image)
    : image_(std::move(image)),
      width_(image_.Empty() ? 0 : image_.width),
      height_(image_.Empty() ? 0 : image_.height),
      id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::FromImage(PixelImage image) {
    return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Texture> Texture::FromImage(PixelImage image,
                                            std::function<std::optional<PixelImage>()> again) {
    auto texture = FromImage(std::move(image));
    texture->source_ = std::move(again);
    if (PixelsOnDemand()) texture->ReleasePixels();
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba) {
    PixelImage image;
    // Extra bytes beyond width * height * 4 are ignored; too few, or a size below 1, gives an
    // empty texture and a warning, not null.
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
    auto texture = FromImage(std::move(*image));
    // The caller's span may not outlive this call, so the encoded bytes are copied and shared with
    // the callback.
    auto kept = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
    texture->source_ = [kept] { return PixelImage::Decode(*kept); };
    if (PixelsOnDemand()) texture->ReleasePixels();
    return texture;
}

void Texture::SetPixelsOnDemand(bool onDemand) {
    PixelsOnDemand() = onDemand;
}

std::optional<PixelImage> Texture::ReadAgain() const {
    if (!source_) return std::nullopt;
    auto image = source_();
    // A different size would contradict the stored width and height, so it counts as a failure.
    if (!image || image->width != width_ || image->height != height_) {
        Log::Warning("[Render] a picture could not be read again");
        return std::nullopt;
    }
    return image;
}

const PixelImage& Texture::Image() const {
    if (image_.Empty() && width_ > 0) {
        if (auto again = ReadAgain()) image_ = std::move(*again);
    }
    return image_;
}

void Texture::SetImage(PixelImage image) {
    image_ = std::move(image);
    width_ = image_.Empty() ? 0 : image_.width;
    height_ = image_.Empty() ? 0 : image_.height;
    // The old callback would bring back the replaced picture, and the old grey copy would still
    // show it.
    source_ = nullptr;
    ++version_;
    grey_.reset();
}

const std::shared_ptr<Texture>& Texture::Grey() {
    if (!grey_) {
        grey_ = std::make_shared<Texture>(MakeGreyImage(Image()));
        grey_->isGrey_ = true;
        grey_->scalesDown_ = scalesDown_;
        if (source_) {
            // Captured by value, so the grey copy can read its pixels again even after this
            // texture is gone.
            Source source = source_;
            grey_->source_ = [source]() -> std::optional<PixelImage> {
                auto image = source();
                if (!image) return std::nullopt;
                return MakeGreyImage(*image);
            };
            if (gpu_) ReleasePixels();  // read again for the grey copy only
        }
    }
    return grey_;
}

void Texture::UploadSize(float pixelsPerTexel, int& width, int& height) const {
    width = width_;
    height = height_;
    // The negated comparison makes NaN fall back to the full size too.
    if (!scalesDown_ || !(pixelsPerTexel > 0.0f) || pixelsPerTexel >= 1.0f) return;
    // Rounding up keeps the upload from being smaller than shown: 101 texels at 0.5 give 50.5, so
    // 51.
    width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(width_) * pixelsPerTexel)));
    height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(height_) * pixelsPerTexel)));
}

PixelImage Texture::ScaledPixels(int width, int height) const {
    if (!image_.Empty()) return image_.Downscaled(width, height);
    auto again = ReadAgain();
    return again ? again->Downscaled(width, height) : PixelImage{};
}

void Texture::ReleasePixels() {
    if (source_) image_ = PixelImage{};
}

PixelImage MakeGreyImage(const PixelImage& image) {
    PixelImage out = image;
    for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        const float y = 0.299f * out.rgba[i] + 0.587f * out.rgba[i + 1] + 0.114f * out.rgba[i + 2];
        // Adding 0.5 rounds to nearest on the cast: pure red gives 76.245, then 76.745, stored as
        // 76.
        const auto v = static_cast<uint8_t>(y + 0.5f);
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = v;
    }
    return out;
}

}  // namespace engine
