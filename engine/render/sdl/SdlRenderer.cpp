/*
 * Records each frame as vertices, indices and commands, and sends them to SDL only when there is a
 * reason to present. Begin-frame resets the recording and seeds a hash; draw calls upload
 * textures, append triangles and mix what they use into that hash; a texture or clip change closes
 * the current batch. At the end the hash decides whether the commands are replayed and presented
 * or dropped. ReadPixels can force an early replay, so the replay position and the cleared flag
 * are shared between the two paths. Uploaded copies belong to their textures and may outlive the
 * renderer, which the shared alive flag makes possible.
 */
#include "engine/render/sdl/SdlRenderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The GPU copy that a Texture owns. The shared flag stays readable after the renderer's
// destruction, and its identity also tells Upload which renderer made the copy.
class SdlGpuTexture : public GpuTexture {
  public:
    SdlGpuTexture(SDL_Texture* texture, std::shared_ptr<bool> owner, int width, int height)
        : texture(texture), owner(std::move(owner)), width(width), height(height) {}
    ~SdlGpuTexture() override {
        // Once the renderer is gone SDL has freed its textures already.
        if (*owner) SDL_DestroyTexture(texture);
    }
    SDL_Texture* texture;
    std::shared_ptr<bool> owner;
    int width, height;
};

// The most an upload's premultiplied rows take at once (at least one row).
constexpr size_t kScratchBytes = 256u << 10;

uint8_t ToByte(float v) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 gives 128.0 and so 128, while 1.0 gives
    // 255.5 and still 255. Clamping first keeps the cast within a byte.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Premultiplied alpha: out = src + dst * (1 - srcAlpha), for colour and alpha alike.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds: the GL driver keeps allocations for the life of the process, and SDL unloads
// it before the leak check runs, so the report could not name (nor suppress) their library. Every
// library loaded once the renderer exists stays loaded instead.
void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program reports an empty name and is skipped. RTLD_NOLOAD loads nothing
            // new; it only lets RTLD_NODELETE be applied to a library that is already in the
            // process.
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // A nonzero result would end the walk at the first library.
            return 0;
        },
        nullptr);
}
#endif

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    // SDL reads this hint when a texture is created, so it is set before any exist. It makes
    // linear filtering the default for textures that choose no scale mode of their own.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("[Render] no SDL renderer: ") + SDL_GetError());
        return nullptr;
    }
#if defined(__SANITIZE_ADDRESS__)
    PinLoadedLibraries();
#endif
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Log::Info(std::string("[Render] SDL renderer ") + (info.name ? info.name : "?"));
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer));
}

// Settles one blend convention for the renderer's life. Upload, ToSdl and blend_ must agree on it:
// premultiplied colours under the straight-alpha blend would be multiplied by alpha twice and come
// out too dark.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), alive_(std::make_shared<bool>(true)) {
    // Premultiplied blending where the driver composes custom modes (OpenGL does), else SDL's
    // straight-alpha blend; a 1x1 probe texture tells which.
    SDL_Texture* probe =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // Both the texture and the draw blend mode must accept the custom mode; if either refuses,
    // everything stays on straight alpha.
    if (probe && SDL_SetTextureBlendMode(probe, PremultipliedBlend()) == 0 &&
        SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend()) == 0) {
        premultiplied_ = true;
        blend_ = PremultipliedBlend();
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    if (probe) SDL_DestroyTexture(probe);
    // Room for 1024 quads, at four vertices and six indices each, before the first regrowth.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

// The flag is cleared first because destroying the renderer also frees its textures. A GPU copy
// destroyed later sees false and does not free its texture a second time.
SdlRenderer::~SdlRenderer() {
    *alive_ = false;
    SDL_DestroyRenderer(renderer_);
}

SDL_FPoint SdlRenderer::ToPixels(Vec2 p) const {
    // Canvas y grows upwards and window y downwards, hence the flip. With a canvas 1000 high and
    // scaleY_ 0.5, y = 1000 maps to pixel 0 and y = 0 to pixel 500.
    return {p.x * scaleX_, (CanvasSize().y - p.y) * scaleY_};
}

SDL_Color SdlRenderer::ToSdl(Color c) const {
    // Alpha is clamped before it multiplies the colour. Red 1 at alpha 0.5 becomes (128, 0, 0,
    // 128) when premultiplied and (255, 0, 0, 128) otherwise.
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    if (premultiplied_) return {ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a)};
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(a)};
}

void SdlRenderer::OnBeginFrame(Color clear) {
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    const Vec2 canvas = CanvasSize();
    // An empty canvas falls back to scale 1 instead of dividing by zero.
    scaleX_ = canvas.x > 0 ? static_cast<float>(outputW_) / canvas.x : 1.0f;
    scaleY_ = canvas.y > 0 ? static_cast<float>(outputH_) / canvas.y : 1.0f;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    batchTexture_ = nullptr;
    batchStart_ = 0;
    replayed_ = 0;
    cleared_ = false;
    drawCalls_ = 0;
    clear_ = {ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), 255};
    hash_ = 0xcbf29ce484222325ull;
    // Output size and clear colour start the hash, so a resize or a new background counts as a
    // change even when the same things are drawn.
    const int frame[] = {outputW_, outputH_, clear_.r, clear_.g, clear_.b};
    Hash(frame, sizeof frame);
}

// Eight bytes at a time: enough to tell frames apart, cheap beside drawing them.
void SdlRenderer::Hash(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint64_t h = hash_;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        // Copying through memcpy avoids an unaligned read, since the data need not start on an
        // eight-byte boundary.
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
        // Multiplication carries differences only towards the high bits; the shift brings them
        // back down to the low ones.
        h ^= h >> 29;
    }
    // The remaining bytes, if any: the 20 bytes hashed by OnBeginFrame make two words and four
    // single bytes.
    for (; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
    hash_ = h;
}

// Draws the commands that have not been drawn yet. It may run more than once per frame, since
// replayed_ and cleared_ persist until the next OnBeginFrame; a second call neither clears again
// nor repeats a draw.
void SdlRenderer::Replay() {
    if (!cleared_) {
        // Drops the clip left over from the last replayed frame, which would otherwise cut off
        // draws recorded before the first clip change.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderClear(renderer_);
        cleared_ = true;
    }
    for (; replayed_ < commands_.size(); ++replayed_) {
        const Command& c = commands_[replayed_];
        if (c.setsClip) {
            SDL_RenderSetClipRect(renderer_, c.clip ? &*c.clip : nullptr);
            continue;
        }
        // The whole vertex array is passed for each command because the indices count from its
        // start, not from the batch's first vertex.
        SDL_RenderGeometry(renderer_, c.texture, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data() + c.firstIndex,
                           static_cast<int>(c.indexCount));
        ++drawCalls_;
    }
}

// Completes the hash, then presents or skips the frame. Clips and texture keys were hashed while
// recording; the overlay state, vertices and indices are added here.
void SdlRenderer::OnEndFrame() {
    Flush();
    if (overlayState_) {
        const uint64_t state = overlayState_();
        Hash(&state, sizeof state);
    }
    Hash(vertices_.data(), vertices_.size() * sizeof(SDL_Vertex));
    Hash(indices_.data(), indices_.size() * sizeof(int));
    const bool changed = hash_ != presentedHash_;
    // cleared_ is set here only if ReadPixels already drew part of this frame. The back buffer
    // then holds a partial picture, so the frame is finished and presented even if its hash is
    // unchanged.
    if (changed || presentNext_ || captureNext_ || cleared_) {
        Replay();
        if (overlay_) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            overlay_(renderer_);
        }
        if (captureNext_) {
            // Read after the overlay, so the capture includes it, and before the present, after
            // which SDL no longer guarantees the back buffer's contents.
            capture_ = ReadPixels();
            captureNext_ = false;
        }
        SDL_RenderPresent(renderer_);
        presentedHash_ = hash_;
        presentNext_ = false;
        ++presented_;
        // Requested only on a real change. A frame presented just for an exposed window or a
        // capture does not keep the loop running, and the first unchanged frame lets it rest.
        if (changed) Engine::RequestFrame();  // something moves: see whether it goes on
    }
    // Counted during replay, so a skipped frame reports 0; the overlay's own calls are not
    // included.
    drawCallsLastFrame_ = drawCalls_;
}

std::optional<PixelImage> SdlRenderer::TakeCapture() {
    auto out = std::move(capture_);
    // A moved-from optional still counts as holding a value, so without the reset a second call
    // would return an emptied image.
    capture_.reset();
    return out;
}

void SdlRenderer::ApplyClip(const std::optional<Rect>& r) {
    // Draws recorded so far must keep the old clip, so their batch is closed before the clip
    // command is queued.
    Flush();
    Command c;
    c.setsClip = true;
    if (r) {
        // The top-left pixel comes from the rect's upper edge, y + height, because of the flipped
        // axis. Floor and ceil round outwards to keep partly covered pixels: x from 10.3 to 20.2
        // gives 10 to 21, a width of 11.
        const SDL_FPoint tl = ToPixels({r->x, r->y + r->height});
        const SDL_FPoint br = ToPixels({r->x + r->width, r->y});
        const int x0 = static_cast<int>(std::floor(tl.x)), y0 = static_cast<int>(std::floor(tl.y));
        const int x1 = static_cast<int>(std::ceil(br.x)), y1 = static_cast<int>(std::ceil(br.y));
        // SDL treats an empty clip rect as "no clip"; a 1x1 clip off-screen draws nothing.
        SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        if (clip.w == 0 || clip.h == 0) clip = {-10, -10, 1, 1};
        c.clip = clip;
        Hash(&clip, sizeof clip);
    } else {
        // Removing the clip is hashed too, so it differs from a frame in which no clip change took
        // place.
        const int none = -1;
        Hash(&none, sizeof none);
    }
    commands_.push_back(c);
}

// Returns the SDL texture for a picture, reusing the current copy or creating one at the size the
// present scale calls for. Null means there is nothing to draw with, and callers then skip the
// draw.
SDL_Texture* SdlRenderer::Upload(Texture& texture) {
    int width = 0, height = 0;
    texture.UploadSize(std::min(scaleX_, scaleY_), width, height);
    auto* gpu = static_cast<SdlGpuTexture*>(texture.Gpu());
    // A smaller copy is kept until the window shows the picture larger than it.
    if (gpu && gpu->owner == alive_ && texture.GpuVersion() == texture.Version() &&
        gpu->width >= width && gpu->height >= height)
        return gpu->texture;
    PixelImage scaled;
    if (width != texture.Width() || height != texture.Height())
        scaled = texture.ScaledPixels(width, height);
    const PixelImage& image = scaled.Empty() ? texture.Image() : scaled;
    if (image.Empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) {
        Log::Warning(std::string("[Render] texture upload failed: ") + SDL_GetError());
        texture.SetGpu(nullptr, 0);
        return nullptr;
    }
    if (premultiplied_) {
        // A band of rows at a time, so the scratch stays small whatever the picture's size.
        const size_t rowBytes = static_cast<size_t>(image.width) * 4;
        // A picture 1024 wide has 4096-byte rows, so a band holds 64 of them; at a height of 100
        // the bands are 64 and 36 rows. A row longer than the scratch limit still gets a band of
        // one.
        const int band = std::max(1, static_cast<int>(kScratchBytes / rowBytes));
        uploadScratch_.resize(std::min(image.rgba.size(), rowBytes * static_cast<size_t>(band)));
        for (int y0 = 0; y0 < image.height; y0 += band) {
            const int rows = std::min(band, image.height - y0);
            const uint8_t* src = image.rgba.data() + rowBytes * static_cast<size_t>(y0);
            const size_t n = rowBytes * static_cast<size_t>(rows);
            for (size_t i = 0; i + 3 < n; i += 4) {
                const unsigned a = src[i + 3];
                // Adding 127 rounds the division to nearest: 200 at alpha 128 gives 25727 / 255 =
                // 100. Alpha 255 leaves the value unchanged and alpha 0 makes it 0.
                uploadScratch_[i] = static_cast<uint8_t>((src[i] * a + 127) / 255);
                uploadScratch_[i + 1] = static_cast<uint8_t>((src[i + 1] * a + 127) / 255);
                uploadScratch_[i + 2] = static_cast<uint8_t>((src[i + 2] * a + 127) / 255);
                uploadScratch_[i + 3] = static_cast<uint8_t>(a);
            }
            const SDL_Rect rect{0, y0, image.width, rows};
            SDL_UpdateTexture(t, &rect, uploadScratch_.data(), image.width * 4);
        }
    } else {
        SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    }
    SDL_SetTextureBlendMode(t, blend_);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    texture.SetGpu(std::make_unique<SdlGpuTexture>(t, alive_, image.width, image.height),
                   texture.Version());
    // Comes last because `image` may refer to the texture's own pixels, which are read until the
    // upload is done.
    texture.ReleasePixels();
    return t;
}

// Must run before a draw appends indices, since Flush ends the old batch at the current end of the
// index array. A null gpu stands for untextured draws, which batch together as well.
void SdlRenderer::UseTexture(Texture* texture, SDL_Texture* gpu) {
    if (gpu != batchTexture_) {
        Flush();
        batchTexture_ = gpu;
    }
    // Id and version stand in for the pixels, so new content under unchanged geometry still
    // changes the frame's hash.
    const uint64_t key[2] = {texture ? texture->Id() : 0, texture ? texture->Version() : 0};
    Hash(key, sizeof key);
}

void SdlRenderer::Flush() {
    // With no indices since the last batch there is nothing to close, so callers may flush freely
    // without queuing empty draws.
    if (indices_.size() == batchStart_) return;
    Command c;
    c.texture = batchTexture_;
    c.firstIndex = batchStart_;
    c.indexCount = indices_.size() - batchStart_;
    commands_.push_back(c);
    batchStart_ = indices_.size();
}

void SdlRenderer::DrawQuad(Texture* texture, const Rect& uv, const std::array<Vec2, 4>& c,
                           Color color) {
    SDL_Texture* t = texture ? Upload(*texture) : nullptr;
    // A textured quad whose upload failed is dropped; going on with a null texture would paint a
    // solid rectangle.
    if (texture && !t) return;
    UseTexture(texture, t);
    const int base = static_cast<int>(vertices_.size());
    const SDL_Color col = ToSdl(color);
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    // Corners run bottom-left, top-left, top-right, bottom-right. The picture's first row is at
    // v0, so the bottom corners take v1.
    vertices_.push_back({ToPixels(c[0]), col, {u0, v1}});
    vertices_.push_back({ToPixels(c[1]), col, {u0, v0}});
    vertices_.push_back({ToPixels(c[2]), col, {u1, v0}});
    vertices_.push_back({ToPixels(c[3]), col, {u1, v1}});
    // Two triangles sharing the diagonal from corner 0 to corner 2; with base 8 the indices are 8,
    // 9, 10 and 10, 11, 8.
    for (int i : {0, 1, 2, 2, 3, 0}) indices_.push_back(base + i);
}

void SdlRenderer::DrawGeometry(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    SDL_Texture* t = texture ? Upload(*texture) : nullptr;
    if (texture && !t) return;
    UseTexture(texture, t);
    const int base = static_cast<int>(vertices_.size());
    for (const Vertex& v : vertices)
        vertices_.push_back({ToPixels(v.position), ToSdl(v.color), {v.uv.x, v.uv.y}});
    const int n = static_cast<int>(vertices.size());
    // Whole triangles only: of seven indices the last is ignored. Each is checked against this
    // call's vertices, then shifted by base, so local index 2 after 100 earlier vertices becomes
    // 102.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < 0 || indices[i] >= n || indices[i + 1] < 0 || indices[i + 1] >= n ||
            indices[i + 2] < 0 || indices[i + 2] >= n)
            continue;  // a bad index would read past the vertices
        indices_.push_back(base + indices[i]);
        indices_.push_back(base + indices[i + 1]);
        indices_.push_back(base + indices[i + 2]);
    }
}

std::optional<PixelImage> SdlRenderer::ReadPixels() {
    // Everything recorded so far has to be on the render target before it can be read. Later draws
    // of the same frame continue from where this replay stopped.
    Flush();
    Replay();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return std::nullopt;
    PixelImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             w * 4) != 0) {
        Log::Warning(std::string("[Render] reading pixels failed: ") + SDL_GetError());
        return std::nullopt;
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // a window is opaque
    return image;
}

}  // namespace engine
