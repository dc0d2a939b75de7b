#pragma once
// TextCache: rasterised text lines keyed by (font, size, bold, text), so a text that does not
// change costs nothing per frame and equal labels share one texture. Texts ask it only when
// their layout changes. The cache is capped by the pixel bytes it holds: past the cap, the lines
// no text holds any more go first, least recently asked for first.

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

class TextCache {
  public:
    static constexpr size_t kDefaultMaxBytes = 8u << 20;

    // White text (tint it when drawing); nullptr for empty text or a face that cannot render.
    static std::shared_ptr<Texture> Get(Font& font, int size, bool bold, std::string_view text);
    // The same; while the font lives, the line's pixels are let go once uploaded and
    // rasterised again if something reads them.
    static std::shared_ptr<Texture> Get(const std::shared_ptr<Font>& font, int size, bool bold,
                                        std::string_view text);
    static size_t Size();   // lines held
    static size_t Bytes();  // their pixel bytes (width * height * 4 each)
    static void SetMaxBytes(size_t bytes);  // lines in use stay, whatever the cap
    static void Clear();
};

}  // namespace engine
