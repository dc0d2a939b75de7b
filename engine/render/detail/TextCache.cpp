#include "engine/render/detail/TextCache.h"

#include <string>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<Texture>>& Entries() {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> entries;
    return entries;
}

void Trim() {
    auto& entries = Entries();
    if (entries.size() <= TextCache::kTrimAbove) return;
    std::erase_if(entries, [](const auto& e) { return e.second.use_count() == 1; });
}

}  // namespace

std::shared_ptr<Texture> TextCache::Get(Font& font, int size, bool bold, std::string_view text) {
    if (text.empty() || !font.CanRender()) return nullptr;
    std::string key = std::to_string(font.Id()) + ':' + std::to_string(size) + (bold ? "b:" : ":");
    key.append(text);
    auto& entries = Entries();
    if (auto it = entries.find(key); it != entries.end()) return it->second;
    PixelImage image = font.Rasterize(text, size, bold);
    if (image.Empty()) return nullptr;
    Trim();
    auto texture = Texture::FromImage(std::move(image));
    entries.emplace(std::move(key), texture);
    return texture;
}

size_t TextCache::Size() {
    return Entries().size();
}

void TextCache::Clear() {
    Entries().clear();
}

}  // namespace engine
