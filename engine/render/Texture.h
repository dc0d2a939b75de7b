#pragma once
// Texture: a picture to draw. It keeps its pixels (straight alpha) on the CPU side, so the
// headless backend needs no GPU and the grey variant can be made at any time; a drawing backend
// uploads it on first use and keeps its GPU copy in the texture's slot.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/render/PixelImage.h"

namespace engine {

// A backend's copy of a texture (an SDL_Texture). Backends subclass it.
class GpuTexture {
  public:
    virtual ~GpuTexture() = default;
};

class Texture : public Asset {
  public:
    AssetType Type() const override { return AssetType::Texture; }

    // From RGBA pixels, straight alpha, rows from the top.
    static std::shared_ptr<Texture> FromImage(PixelImage image);
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               std::span<const uint8_t> rgba);
    // From PNG bytes (web pictures, packaged files); nullptr (logged) when they are no picture.
    static std::shared_ptr<Texture> FromPng(std::span<const uint8_t> bytes,
                                            std::string_view what = "picture");

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const PixelImage& Image() const { return image_; }
    uint64_t Id() const { return id_; }  // unique per texture, for caches and batching

    // Replaces the pixels (a QR code redrawn); backends upload again on next use.
    void SetImage(PixelImage image);
    uint64_t Version() const { return version_; }

    // The luminance copy that stands in for a grey material; made once, kept with this texture.
    const std::shared_ptr<Texture>& Grey();
    bool IsGreyVariant() const { return isGrey_; }

    // Backend slot: the GPU copy and the pixel version it was made from.
    GpuTexture* Gpu() const { return gpu_.get(); }
    uint64_t GpuVersion() const { return gpuVersion_; }
    void SetGpu(std::unique_ptr<GpuTexture> gpu, uint64_t version) {
        gpu_ = std::move(gpu);
        gpuVersion_ = version;
    }

    explicit Texture(PixelImage image);

  private:
    PixelImage image_;
    uint64_t id_;
    uint64_t version_ = 1;
    bool isGrey_ = false;
    std::shared_ptr<Texture> grey_;
    std::unique_ptr<GpuTexture> gpu_;
    uint64_t gpuVersion_ = 0;
};

// Rec. 601 luminance of straight-alpha RGBA pixels, alpha kept.
PixelImage MakeGreyImage(const PixelImage& image);

}  // namespace engine
