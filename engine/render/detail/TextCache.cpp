/*
 * Keeps rasterised text lines in one process-wide cache with least-recently-used eviction. Both
 * Get overloads go through Lookup, which returns a stored texture or rasterises, stores and trims.
 * The map finds an entry by key, the list orders the same keys by last request, and the byte total
 * sums the entries, so the three must change together.
 */
#include "engine/render/detail/TextCache.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<Texture> texture;
    size_t bytes = 0;
    // List iterators survive splices, inserts and the erasing of other elements, so this stays
    // valid while the entry exists.
    std::list<std::string>::iterator age;  // position in Cache::order
};

struct Cache {
    std::unordered_map<std::string, Entry> entries;
    std::list<std::string> order;  // least recently asked for first
    size_t bytes = 0;
    size_t maxBytes = TextCache::kDefaultMaxBytes;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Oldest first, skipping lines a text still holds.
void Trim(Cache& c) {
    for (auto it = c.order.begin(); c.bytes > c.maxBytes && it != c.order.end();) {
        auto e = c.entries.find(*it);
        // A count of 1 means the map holds the sole reference.
        if (e->second.texture.use_count() > 1) {
            ++it;
            continue;
        }
        c.bytes -= e->second.bytes;
        c.entries.erase(e);
        it = c.order.erase(it);
    }
}

}  // namespace

static std::shared_ptr<Texture> Lookup(Font& font, const std::shared_ptr<Font>& shared, int size,
                                       bool bold, std::string_view text) {
    if (text.empty() || !font.CanRender()) return nullptr;
    // Font 7 at size 24 with the text Play gives "7:24:Play", or "7:24b:Play" in bold; the text
    // comes last, so colons inside it cause no clash.
    std::string key = std::to_string(font.Id()) + ':' + std::to_string(size) + (bold ? "b:" : ":");
    key.append(text);
    Cache& c = TheCache();
    if (auto it = c.entries.find(key); it != c.entries.end()) {
        c.order.splice(c.order.end(), c.order, it->second.age);
        return it->second.texture;
    }
    PixelImage image = font.Rasterize(text, size, bold);
    if (image.Empty()) return nullptr;
    Entry e;
    e.bytes = image.rgba.size();
    if (shared) {
        // Weak, so a cached line does not keep its font alive.
        std::weak_ptr<Font> weak = shared;
        e.texture = Texture::FromImage(
            std::move(image),
            [weak, size, bold, line = std::string(text)]() -> std::optional<PixelImage> {
                auto f = weak.lock();
                if (!f) return std::nullopt;
                PixelImage again = f->Rasterize(line, size, bold);
                if (again.Empty()) return std::nullopt;
                return again;
            });
    } else {
        e.texture = Texture::FromImage(std::move(image));
    }
    // This second reference brings the count to 2, so the Trim below cannot evict the line being
    // returned, even if it alone exceeds the cap.
    auto texture = e.texture;
    c.bytes += e.bytes;
    e.age = c.order.insert(c.order.end(), key);
    c.entries.emplace(std::move(key), std::move(e));
    Trim(c);
    return texture;
}

std::shared_ptr<Texture> TextCache::Get(Font& font, int size, bool bold, std::string_view text) {
    return Lookup(font, nullptr, size, bold, text);
}

std::shared_ptr<Texture> TextCache::Get(const std::shared_ptr<Font>& font, int size, bool bold,
                                        std::string_view text) {
    if (!font) return nullptr;
    return Lookup(*font, font, size, bold, text);
}

size_t TextCache::Size() {
    return TheCache().entries.size();
}

size_t TextCache::Bytes() {
    return TheCache().bytes;
}

void TextCache::SetMaxBytes(size_t bytes) {
    Cache& c = TheCache();
    c.maxBytes = bytes;
    Trim(c);
}

void TextCache::Clear() {
    Cache& c = TheCache();
    // Textures that texts still hold live on; they are just no longer found here.
    c.entries.clear();
    c.order.clear();
    c.bytes = 0;
}

}  // namespace engine
