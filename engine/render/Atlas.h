#pragma once
// Atlas: a PNG sheet with a JSON sidecar naming its sprites (format in assets/README.md).
// Sprites keep the sidecar's order, which tile-picture sets rely on.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"

namespace engine {

class Atlas : public Asset {
  public:
    // Finds the sheet's bytes by the sidecar's "texture" file name.
    using SheetReader =
        std::function<std::optional<std::vector<uint8_t>>(std::string_view fileName)>;

    // Parses a sidecar; nullptr (logged, naming `what`) when it is malformed, a rectangle leaves
    // the sheet, a border does not fit, a name repeats or the sheet cannot be read.
    static std::shared_ptr<Atlas> FromJson(std::string_view json, const SheetReader& readSheet,
                                           std::string_view what);
    // Whether JSON text looks like an atlas sidecar at all (an object with "sprites"), so
    // lookups of other JSON files pass by quietly.
    static bool LooksLikeAtlas(std::string_view json);

    AssetType Type() const override { return AssetType::Atlas; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;  // nullptr if absent

  private:
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace engine
