#pragma once
// TextCache: rasterised text lines keyed by (font, size, bold, text), so a text that does not
// change costs nothing per frame and equal labels share one texture. Texts ask it only when
// their layout changes; textures no one holds are dropped once the cache grows large.

#include <memory>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

class TextCache {
  public:
    static constexpr size_t kTrimAbove = 1024;

    // White text (tint it when drawing); nullptr for empty text or a face that cannot render.
    static std::shared_ptr<Texture> Get(Font& font, int size, bool bold, std::string_view text);
    static size_t Size();
    static void Clear();
};

}  // namespace engine
