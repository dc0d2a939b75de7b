/*
 * Fetches localized texts from the dictionary singleton and provides the string helpers around
 * them. The helpers swap line breaks for a placeholder and back, search text for Chinese
 * characters or letters, and turn a double into argument text. They keep no state between calls,
 * and the searches stop at the first hit.
 */
#include "framework/localization/LocalizedUtil.h"

#include <charconv>

#include "framework/localization/LocalizedDict.h"

namespace kitbase::localization {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t at = 0;
    // The search text must not be empty: find would then succeed at every step and the loop would
    // not end.
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement that contains the search text is
        // not matched again.
        at += to.size();
    }
    return text;
}

// Code points of UTF-8 text; ill-formed bytes are skipped one at a time.
template <class Visit>
bool AnyCodePoint(std::string_view text, Visit visit) {
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        size_t len = b < 0x80           ? 1
                     : (b >> 5) == 0x6  ? 2
                     : (b >> 4) == 0xE  ? 3
                     : (b >> 3) == 0x1E ? 4
                                        : 0;
        if (len == 0 || i + len > text.size()) {
            ++i;
            continue;
        }
        // The lead byte keeps its low 7 - len bits. For E4 B8 AD, len is 3 and the mask 0x0F,
        // which leaves 4; the next bytes add 0x38 and 0x2D, giving U+4E2D.
        uint32_t cp = len == 1 ? b : b & (0x7F >> len);
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            // Steps over the lead byte only, so a character that starts inside the broken sequence
            // is still seen.
            ++i;
            continue;
        }
        if (visit(cp)) return true;
        i += len;
    }
    return false;
}

}  // namespace

std::string LocalizedUtil::T(std::string_view key) {
    return LocalizedDict::Ins().Localized(key, {});
}

std::string LocalizedUtil::T(std::string_view key, std::span<const std::string> args) {
    return LocalizedDict::Ins().Localized(key, args);
}

std::string LocalizedUtil::RecoverNewLine(std::string_view text) {
    return ReplaceAll(std::string(text), NEWLINE_PLACEHOLDER, "\r\n");
}

std::string LocalizedUtil::ReplaceNewLine(std::string_view text) {
    // The pair goes first; otherwise one CR LF would turn into two placeholders.
    std::string out = ReplaceAll(std::string(text), "\r\n", NEWLINE_PLACEHOLDER);
    out = ReplaceAll(std::move(out), "\r", NEWLINE_PLACEHOLDER);
    return ReplaceAll(std::move(out), "\n", NEWLINE_PLACEHOLDER);
}

bool LocalizedUtil::ContainChinese(std::string_view text) {
    return AnyCodePoint(text, [](uint32_t cp) { return cp >= 0x4E00 && cp <= 0x9FA5; });
}

bool LocalizedUtil::ContainChineseOrEnglish(std::string_view text) {
    if (ContainChinese(text)) return true;
    // Testing single bytes is enough: in UTF-8 the bytes of longer characters are 0x80 or above.
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

std::string LocalizedUtil::ArgText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so end sets the length.
    std::string out(buffer, ec == std::errc() ? end : buffer);
    // "1e+20" is written "1E+20", as composite formatting writes it.
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

}  // namespace kitbase::localization
