/*
 * Turns a web address into a stable cache file name, and a local path into a file URL. The name
 * comes from decoding the address to UTF-16 units, hashing these in two alternating lanes and
 * appending the signed decimal result to the folder text. Changing the decoding or the hash would
 * orphan files already cached.
 */
#include "framework/online/WebAssetName.h"

#include <vector>

namespace kitbase {
namespace {

// UTF-8 to UTF-16 code units; each ill-formed sequence becomes U+FFFD.
std::vector<uint16_t> ToUtf16(std::string_view text) {
    // UTF-16 never needs more units than UTF-8 needs bytes, so one reservation is enough.
    std::vector<uint16_t> out;
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < n) {
        const unsigned char b = byte(i);
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b <= 0xF4) {
            // The lead byte gives the length and the first payload bits; C0, C1, F5 and above, and
            // stray continuation bytes skip this branch and become one U+FFFD each.
            const size_t need = b < 0xE0 ? 2 : (b < 0xF0 ? 3 : 4);
            uint32_t value = b & (need == 2 ? 0x1F : (need == 3 ? 0x0F : 0x07));
            size_t k = 1;
            for (; k < need && i + k < n; ++k) {
                const unsigned char c = byte(i + k);
                // The second byte's range depends on the first (no overlongs, no surrogates).
                unsigned char lo = 0x80, hi = 0xBF;
                if (k == 1) {
                    if (b == 0xE0) lo = 0xA0;
                    if (b == 0xED) hi = 0x9F;
                    if (b == 0xF0) lo = 0x90;
                    if (b == 0xF4) hi = 0x8F;
                }
                if (c < lo || c > hi) break;
                value = (value << 6) | (c & 0x3F);
            }
            // Only the bytes accepted so far are consumed. In E2 41 the 41 breaks the loop at k =
            // 1, so E2 gives U+FFFD and 41 is read again as "A".
            len = k;
            if (k == need) cp = value;
        }
        i += len;
        // Above U+FFFF a surrogate pair is needed: U+1F600 leaves F600, which splits into D83D and
        // DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(cp));
        }
    }
    return out;
}

}  // namespace

int32_t WebAssetName::UrlHash(std::string_view url) {
    const std::vector<uint16_t> units = ToUtf16(url);
    // Unsigned lanes make the overflow wrap; signed overflow would be undefined.
    uint32_t lane1 = 5381;
    uint32_t lane2 = 5381;
    for (size_t i = 0; i < units.size(); i += 2) {
        if (units[i] == 0) break;
        lane1 = (lane1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        lane2 = (lane2 * 33u) ^ units[i + 1];
    }
    // For "a", lane 1 is (5381 * 33) ^ 97 = 177604 and lane 2 stays 5381, giving 372029373. Sums
    // of 2^31 or more come out negative, so a file name may contain a minus sign.
    return static_cast<int32_t>(lane1 + lane2 * 1566083941u);
}

std::string WebAssetName::CachePath(std::string_view dir, std::string_view url) {
    return std::string(dir) + std::to_string(UrlHash(url));
}

std::string WebAssetName::FileUrl(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string path = std::filesystem::absolute(file).lexically_normal().string();
    std::string url = "file://";
    for (const char ch : path) {
        // A signed char above 7F would give a negative index into kHex. A space becomes %20, and
        // "%" itself becomes %25, so decoding restores the path.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            url += ch;
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

}  // namespace kitbase
