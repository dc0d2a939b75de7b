#pragma once
// Font: a TrueType face (SDL2_ttf) opened once per pixel size. Sizes are reference pixels, so
// text measures the same in every window and in headless runs. Without a usable face it falls
// back to a fixed-advance estimate and draws nothing, which keeps layout deterministic.

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Font : public Asset {
  public:
    // From .ttf / .ttc / .otf bytes (face 0 of a collection); nullptr (logged) if unreadable.
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name);
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file);
    // A face that measures by estimate and draws nothing (no font file on the machine).
    static std::shared_ptr<Font> Fallback();

    ~Font() override;
    AssetType Type() const override { return AssetType::Font; }
    const std::string& Name() const { return name_; }
    uint64_t Id() const { return id_; }  // unique per font, for caches
    bool CanRender() const { return !bytes_.empty(); }

    // A heavier face used for bold text; without one, bold is synthesised.
    void SetBoldFace(std::shared_ptr<Font> bold) { boldFace_ = std::move(bold); }

    // Width and height of one line of UTF-8 text, in pixels.
    Vec2 Measure(std::string_view utf8, int size, bool bold = false);
    int LineSkip(int size, bool bold = false);  // baseline to baseline
    int Ascent(int size, bool bold = false);    // baseline to the line's top
    // White text with straight alpha; empty for empty text or when the face cannot render.
    PixelImage Rasterize(std::string_view utf8, int size, bool bold = false);

    Font(std::vector<uint8_t> bytes, std::string name);

  private:
    TTF_Font* Handle(int size, bool bold);
    Font* FaceFor(bool bold);

    std::vector<uint8_t> bytes_;
    std::string name_;
    uint64_t id_;
    std::shared_ptr<Font> boldFace_;
    std::map<std::pair<int, bool>, TTF_Font*> handles_;
    std::string scratch_;  // NUL-terminated copy for SDL_ttf
};

}  // namespace engine
