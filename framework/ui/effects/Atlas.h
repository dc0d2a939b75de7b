#pragma once
// Atlas and AtlasPro: sprites looked up by name through parallel arrays of sprites and names.
// A missing sprite logs "null sprite for <name>"; of two sprites with one name the first wins.
// Atlas builds its map when it is made from a sheet, else on the first GetSprite; AtlasPro
// builds it as it is made. Both load a sheet by path through Resources ("Atlas/Common").

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace kitbase::ui {

using SpriteMap = std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>;

// The map of parallel arrays; names past the end of `sprites` (or sprites past the names)
// count as missing sprites.
SpriteMap BuildSpriteMap(const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                         const std::vector<std::string>& names);

class Atlas {
  public:
    std::string SpriteAtlas;  // the sheet's path, when loaded from one
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    std::vector<std::string> SpriteNames;

    // The sheet at `path` with its sprites in sidecar order; null (logged) when it does not load.
    static std::shared_ptr<Atlas> Load(std::string_view path);

    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name);  // null if absent
    bool HasMap() const { return built_; }

  private:
    SpriteMap Dics;
    bool built_ = false;
};

class AtlasPro {
  public:
    AtlasPro(std::string spriteAtlas, std::vector<std::shared_ptr<engine::Sprite>> sprites,
             std::vector<std::string> spriteNames);
    static std::shared_ptr<AtlasPro> Load(std::string_view path);

    const std::string& spriteAtlas() const { return spriteAtlas_; }
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) const;

  private:
    std::string spriteAtlas_;
    std::vector<std::shared_ptr<engine::Sprite>> sprites_;
    std::vector<std::string> spriteNames_;
    SpriteMap dict_;
};

}  // namespace kitbase::ui
