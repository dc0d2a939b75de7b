#pragma once
// SdlRenderer: the window's backend on SDL_Renderer (OpenGL where available; under Xvfb that is
// Mesa's software rasteriser). The canvas covers the window's whole output (the expand scaler
// makes its aspect the window's). Textures upload on first use, premultiplied, with linear
// filtering; consecutive draws of one texture batch into one SDL_RenderGeometry call.

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SdlRenderer : public Renderer {
  public:
    // A renderer for the window (vsync when asked), software if no accelerated one opens;
    // nullptr (logged) when none opens.
    static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, bool vsync = true);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* Handle() const { return renderer_; }
    bool DrawsPixels() const override { return true; }
    bool IsPremultiplied() const { return premultiplied_; }

    void DrawQuad(Texture* texture, const Rect& uv, const std::array<Vec2, 4>& corners,
                  Color color) override;
    void DrawGeometry(Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    std::optional<PixelImage> ReadPixels() override;

    // The next EndFrame reads the frame back before presenting it; TakeCapture returns it once.
    void CaptureNextFrame() { captureNext_ = true; }
    std::optional<PixelImage> TakeCapture();

    int DrawCallsLastFrame() const { return drawCallsLastFrame_; }

  protected:
    void OnBeginFrame(Color clear) override;
    void OnEndFrame() override;
    void ApplyClip(const std::optional<Rect>& canvasRect) override;

  private:
    explicit SdlRenderer(SDL_Renderer* renderer);
    SDL_Texture* Upload(Texture& texture);
    void Flush();
    SDL_FPoint ToPixels(Vec2 canvasPoint) const;
    SDL_Color ToSdl(Color c) const;
    void UseTexture(SDL_Texture* texture);

    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<bool> alive_;  // read by GPU copies: false once the renderer is gone
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    bool premultiplied_ = false;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    int outputW_ = 0, outputH_ = 0;

    // The batch being built (reused every frame).
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<uint8_t> uploadScratch_;
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;

    bool captureNext_ = false;
    std::optional<PixelImage> capture_;
};

}  // namespace engine
