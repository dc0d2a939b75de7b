#pragma once
// Packaged assets by path and type. Each asset type has a loader that turns a file's bytes into
// an asset; the engine's pictures, fonts, templates and sounds register theirs at start-up.
// Loads are cached per (path, type), so a texture or template is read once; ClearCache drops
// them. The game's resource manager puts downloaded bundles in front of this.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetType { Any, Text, Texture, Sprite, Atlas, Font, Template, Audio };

const char* AssetTypeName(AssetType type);

class Asset {
  public:
    virtual ~Asset() = default;
    virtual AssetType Type() const = 0;
    const std::string& Path() const { return path_; }  // the asset path it was loaded as
    void SetPath(std::string path) { path_ = std::move(path); }

  private:
    std::string path_;
};

// A text or binary file: tables, dictionaries, configuration, key files.
class TextAsset : public Asset {
  public:
    explicit TextAsset(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    AssetType Type() const override { return AssetType::Text; }
    std::string_view Text() const {
        return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
    }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

class Resources {
  public:
    // Makes an asset from a file's bytes; `path` is the asset path, `extension` the file's
    // (".png"). Returns nullptr when the bytes are not such an asset (it logs why).
    using Loader = std::function<std::shared_ptr<Asset>(
        std::string_view path, std::string_view extension, std::span<const uint8_t> bytes)>;

    // Registers the loader of a type and the file extensions it reads, in lookup order.
    // A later registration of the same type replaces the earlier one.
    static void RegisterLoader(AssetType type, std::vector<std::string> extensions, Loader loader);
    static bool HasLoader(AssetType type);

    // The packaged asset at path, or nullptr. AssetType::Any tries every registered type in
    // registration order, Text last. A path "File#part" (a sprite "Atlas/Common#panel") is
    // looked up by its file and handed whole to the loader.
    static std::shared_ptr<Asset> Load(std::string_view path, AssetType type = AssetType::Any);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path, AssetType type) {
        return std::dynamic_pointer_cast<T>(Load(path, type));
    }

    // An asset from bytes held elsewhere (a downloaded bundle), by the file's extension.
    static std::shared_ptr<Asset> LoadFromBytes(std::string_view path, std::string_view extension,
                                                std::span<const uint8_t> bytes,
                                                AssetType type = AssetType::Any);

    static void ClearCache();
    static void ResetLoaders();  // back to the built-in text loader only (tests)
};

}  // namespace engine
