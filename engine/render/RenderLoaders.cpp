/*
 * Connects file extensions to the functions that turn files into textures, atlases, sprites and
 * fonts. RegisterRenderLoaders hands these functions to Resources, one per asset type. Textures,
 * atlases and fonts are built from the bytes passed in, while a sprite ignores them and is derived
 * from an atlas or texture loaded through Resources.
 */
#include "engine/render/RenderLoaders.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A view over the same memory, not a copy: it is valid only as long as the bytes are.
std::string_view TextOf(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::shared_ptr<Asset> LoadTexture(std::string_view path, std::string_view,
                                   std::span<const uint8_t> bytes) {
    // A whole picture is drawn at most at its own size (backgrounds), so it may shrink with
    // the window; atlas sheets keep every texel for their sprites' edges.
    auto texture = Texture::FromPng(bytes, path);
    if (texture) texture->SetScalesDown(true);
    return texture;
}

std::shared_ptr<Asset> LoadAtlas(std::string_view path, std::string_view,
                                 std::span<const uint8_t> bytes) {
    const std::string_view json = TextOf(bytes);
    if (!Atlas::LooksLikeAtlas(json)) return nullptr;  // another kind of JSON file
    const size_t slash = path.rfind('/');
    // The slash is kept, so "ui/main.json" gives "ui/" and a sheet "main.png" is read as
    // "ui/main.png"; a path without a slash gives an empty folder.
    const std::string folder(slash == std::string_view::npos ? "" : path.substr(0, slash + 1));
    // Holds folder by reference, so it must not be called after this function returns.
    auto readSheet = [&folder](std::string_view fileName) {
        return Assets::ReadBytes(folder + std::string(fileName), {});
    };
    return Atlas::FromJson(json, readSheet, path);
}

std::shared_ptr<Asset> LoadSprite(std::string_view path, std::string_view extension,
                                  std::span<const uint8_t>) {
    const size_t hash = path.find('#');
    if (hash == std::string_view::npos) {
        if (extension == ".json") return nullptr;  // an atlas alone names no sprite
        auto texture = Resources::Load<Texture>(path, AssetType::Texture);
        if (!texture) return nullptr;
        const size_t slash = path.rfind('/');
        return Sprite::Whole(
            std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), texture);
    }
    // "ui/main#play" splits into atlas "ui/main" and sprite "play"; an atlas that fails to load
    // gives null without the warning below.
    auto atlas = Resources::Load<Atlas>(path.substr(0, hash), AssetType::Atlas);
    if (!atlas) return nullptr;
    auto sprite = atlas->GetSprite(path.substr(hash + 1));
    if (!sprite) Log::Warning("[Atlas] no sprite \"" + std::string(path) + "\"");
    return sprite;
}

std::shared_ptr<Asset> LoadFont(std::string_view path, std::string_view,
                                std::span<const uint8_t> bytes) {
    return Font::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), std::string(path));
}

}  // namespace

void RegisterRenderLoaders() {
    Resources::RegisterLoader(AssetType::Texture, {".png", ".jpg", ".jpeg"}, LoadTexture);
    Resources::RegisterLoader(AssetType::Atlas, {".json"}, LoadAtlas);
    Resources::RegisterLoader(AssetType::Sprite, {".json", ".png"}, LoadSprite);
    Resources::RegisterLoader(AssetType::Font, {".ttf", ".ttc", ".otf"}, LoadFont);
}

}  // namespace engine
