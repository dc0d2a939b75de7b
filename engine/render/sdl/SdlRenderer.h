#pragma once
// SdlRenderer: the window's backend on SDL_Renderer (OpenGL where available; under Xvfb that is
// Mesa's software rasteriser). The canvas covers the window's whole output (the expand scaler
// makes its aspect the window's). Textures upload on first use, premultiplied, with linear
// filtering; consecutive draws of one texture batch into one SDL_RenderGeometry call.
// A frame is recorded first and reaches the screen only when it differs from the last one
// presented (or PresentNextFrame asks for it): an unchanged frame costs no drawing and no
// present, and a changed one asks the engine for the next frame, since something is moving.

#include <SDL.h>

#include <functional>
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
    // The next frame is presented even if unchanged (the window was exposed or resized).
    void PresentNextFrame() { presentNext_ = true; }
    int64_t PresentedFrames() const { return presented_; }

    // Drawn in window pixels over each finished frame, just before it is read back and
    // presented (the desktop host's ad covers). The clip is cleared first. `state` changes
    // whenever the overlay would draw something else.
    void SetOverlay(std::function<void(SDL_Renderer*)> overlay,
                    std::function<uint64_t()> state = {}) {
        overlay_ = std::move(overlay);
        overlayState_ = std::move(state);
    }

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
    void UseTexture(Texture* texture, SDL_Texture* gpu);

    // One recorded draw call: a run of vertices and indices of one texture under one clip.
    struct Command {
        SDL_Texture* texture = nullptr;
        std::optional<SDL_Rect> clip;  // set by a clip change; the command draws nothing
        bool setsClip = false;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };
    void Replay();
    void Hash(const void* data, size_t size);

    SDL_Renderer* renderer_ = nullptr;
    std::function<void(SDL_Renderer*)> overlay_;
    std::function<uint64_t()> overlayState_;
    std::shared_ptr<bool> alive_;  // read by GPU copies: false once the renderer is gone
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    bool premultiplied_ = false;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    int outputW_ = 0, outputH_ = 0;

    // The frame being recorded (reused every frame): all its vertices and indices, and the
    // commands over them; its hash against the last presented frame's.
    SDL_Texture* batchTexture_ = nullptr;
    size_t batchStart_ = 0;  // first index of the batch being built
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Command> commands_;
    size_t replayed_ = 0;  // commands already drawn this frame (ReadPixels draws early)
    bool cleared_ = false;
    SDL_Color clear_{};
    uint64_t hash_ = 0;
    uint64_t presentedHash_ = 0;
    bool presentNext_ = true;
    int64_t presented_ = 0;
    std::vector<uint8_t> uploadScratch_;
    int drawCalls_ = 0;
    int drawCallsLastFrame_ = 0;

    bool captureNext_ = false;
    std::optional<PixelImage> capture_;
};

}  // namespace engine
