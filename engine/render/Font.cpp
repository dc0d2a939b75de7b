/*
 * Measures and rasterizes single lines of UTF-8 text through SDL_ttf. Each text call picks a face
 * with FaceFor and asks Handle for it at that size, which opens it on first use and keeps it; with
 * no handle, the call returns an estimate or an empty image. The handle map and scratch string
 * change during these calls and have no lock, so calls on one font must not overlap.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

bool EnsureTtf() {
    // TTF_Init counts its calls, so a library that is already running is not started again.
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    Log::Warning(std::string("[Font] SDL_ttf could not start: ") + TTF_GetError());
    return false;
}

// Skips UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9 and counts as one.
int CountCodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

Font::Font(std::vector<uint8_t> bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)) {
    // Atomic, so fonts made on different threads still get different ids.
    static std::atomic<uint64_t> nextId{1};
    id_ = nextId++;
}

// Runs before bytes_ is destroyed, which matters because open handles still read from it. Null
// entries are failed opens.
Font::~Font() {
    for (auto& [key, handle] : handles_)
        if (handle) TTF_CloseFont(handle);
}

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    auto font = std::make_shared<Font>(std::move(bytes), std::move(name));
    // Opening one size shows whether SDL_ttf accepts the bytes; the handle stays cached.
    if (font->bytes_.empty() || !font->Handle(16, false)) {
        Log::Warning("[Font] not a usable font: " + font->name_);
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    auto bytes = FileUtil::ReadFile(file);
    if (!bytes) {
        Log::Warning("[Font] missing font file " + file.string());
        return nullptr;
    }
    return FromBytes(std::move(*bytes), file.filename().string());
}

std::shared_ptr<Font> Font::Fallback() {
    return std::make_shared<Font>(std::vector<uint8_t>{}, "fallback");
}

TTF_Font* Font::Handle(int size, bool bold) {
    if (bytes_.empty()) return nullptr;
    // Clamped before the key is made, so sizes 600 and 512 share one handle.
    size = std::clamp(size, kMinSize, kMaxSize);
    auto key = std::make_pair(size, bold);
    if (auto it = handles_.find(key); it != handles_.end()) return it->second;
    TTF_Font* handle = nullptr;
    if (EnsureTtf()) {
        // SDL_ttf reads the font from bytes_ in place, so the vector must not change while a
        // handle is open. The 1 below passes rw to SDL_ttf, which closes it even when opening
        // fails.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        if (rw) handle = TTF_OpenFontIndexRW(rw, 1, size, 0);
        if (handle && bold) TTF_SetFontStyle(handle, TTF_STYLE_BOLD);
        if (handle) TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    }
    // A failure is stored too, as null, so the same size and style are not tried again.
    handles_[key] = handle;
    return handle;
}

Font* Font::FaceFor(bool bold) {
    return bold && boldFace_ ? boldFace_.get() : this;
}

Vec2 Font::Measure(std::string_view utf8, int size, bool bold) {
    Font* face = FaceFor(bold);
    // A separate bold face is opened in its plain style; bold is synthesised only when this face
    // stands in, so strokes are not thickened twice.
    const bool synth = bold && face == this;
    TTF_Font* h = face->Handle(size, synth);
    if (!h) {
        // Half the size per code point: "abcd" at size 20 measures 40 wide and 24 high.
        return {0.5f * static_cast<float>(size) * static_cast<float>(CountCodePoints(utf8)),
                static_cast<float>(LineSkip(size, bold))};
    }
    face->scratch_.assign(utf8);
    int w = 0, hgt = 0;
    if (TTF_SizeUTF8(h, face->scratch_.c_str(), &w, &hgt) != 0) return {0, 0};
    return {static_cast<float>(w), static_cast<float>(hgt)};
}

int Font::LineSkip(int size, bool bold) {
    Font* face = FaceFor(bold);
    TTF_Font* h = face->Handle(size, bold && face == this);
    return h ? TTF_FontLineSkip(h) : static_cast<int>(static_cast<float>(size) * 1.2f + 0.5f);
}

int Font::Ascent(int size, bool bold) {
    Font* face = FaceFor(bold);
    TTF_Font* h = face->Handle(size, bold && face == this);
    return h ? TTF_FontAscent(h) : static_cast<int>(static_cast<float>(size) * 0.95f + 0.5f);
}

PixelImage Font::Rasterize(std::string_view utf8, int size, bool bold) {
    PixelImage image;
    Font* face = FaceFor(bold);
    TTF_Font* h = face->Handle(size, bold && face == this);
    if (!h || utf8.empty()) return image;
    face->scratch_.assign(utf8);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(h, face->scratch_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    // The converted surface has its own pixels, so the first can go at once.
    SDL_FreeSurface(rendered);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    SDL_LockSurface(rgba);
    // SDL may pad its rows to pitch bytes while ours are packed, hence a copy per row.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(
            image.rgba.data() + static_cast<size_t>(y) * image.width * 4,
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(image.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
