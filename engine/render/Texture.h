#pragma once
// Texture: a picture to draw (straight-alpha pixels). A drawing backend uploads it on first use
// and keeps its GPU copy in the texture's slot. Pixels read from picture bytes (PNG files,
// downloads) are let go once uploaded, or at once where nothing draws them (SetPixelsOnDemand,
// headless): Image() reads them again from the bytes whenever something asks. A picture that
// is never drawn larger than itself (a background) may be uploaded at the size the window
// shows it (ScalesDown), and is made again when the window grows past that.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

    // From RGBA pixels, straight alpha, rows from the top. These pixels are kept.
    static std::shared_ptr<Texture> FromImage(PixelImage image);
    // From pixels that `again` can make once more (the same size), so they are let go after
    // upload like a picture's (a rasterised text line).
    static std::shared_ptr<Texture> FromImage(PixelImage image,
                                              std::function<std::optional<PixelImage>()> again);
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               std::span<const uint8_t> rgba);
    // From PNG bytes (web pictures, packaged files); nullptr (logged) when they are no picture.
    static std::shared_ptr<Texture> FromPng(std::span<const uint8_t> bytes,
                                            std::string_view what = "picture");

    // Where no backend draws (headless), pixels read from bytes are let go as soon as the
    // picture is checked.
    static void SetPixelsOnDemand(bool onDemand);

    int Width() const { return width_; }  // the picture's own size, whatever was uploaded
    int Height() const { return height_; }
    // The full-size pixels, read again from the picture's bytes if they were let go.
    const PixelImage& Image() const;
    bool HoldsPixels() const { return !image_.Empty(); }  // a CPU copy is in memory now
    uint64_t Id() const { return id_; }  // unique per texture, for caches and batching

    // Replaces the pixels (a QR code redrawn); backends upload again on next use.
    void SetImage(PixelImage image);
    uint64_t Version() const { return version_; }

    // The luminance copy that stands in for a grey material; made once, kept with this texture.
    const std::shared_ptr<Texture>& Grey();
    bool IsGreyVariant() const { return isGrey_; }

    // --- Shown size ---
    void SetScalesDown(bool scalesDown) { scalesDown_ = scalesDown; }
    bool ScalesDown() const { return scalesDown_; }
    // The size to upload for a window that shows one texel at `pixelsPerTexel` pixels: the
    // picture's own size, or (ScalesDown, below 1) that size scaled, rounded up.
    void UploadSize(float pixelsPerTexel, int& width, int& height) const;
    // An area-averaged copy at a smaller upload size, keeping no pixels that were read again;
    // empty if the picture cannot be read.
    PixelImage ScaledPixels(int width, int height) const;
    // After an upload: the CPU copy is let go if it can be read again.
    void ReleasePixels();

    // Backend slot: the GPU copy, the pixel version and the size it was made at.
    GpuTexture* Gpu() const { return gpu_.get(); }
    uint64_t GpuVersion() const { return gpuVersion_; }
    void SetGpu(std::unique_ptr<GpuTexture> gpu, uint64_t version) {
        gpu_ = std::move(gpu);
        gpuVersion_ = version;
    }

    explicit Texture(PixelImage image);

  private:
    using Source = std::function<std::optional<PixelImage>()>;
    std::optional<PixelImage> ReadAgain() const;

    mutable PixelImage image_;
    int width_ = 0;
    int height_ = 0;
    Source source_;  // reads the pixels again; empty for pixels given as such
    uint64_t id_;
    uint64_t version_ = 1;
    bool isGrey_ = false;
    bool scalesDown_ = false;
    std::shared_ptr<Texture> grey_;
    std::unique_ptr<GpuTexture> gpu_;
    uint64_t gpuVersion_ = 0;
};

// Rec. 601 luminance of straight-alpha RGBA pixels, alpha kept.
PixelImage MakeGreyImage(const PixelImage& image);

}  // namespace engine
