#include "framework/security/Utf8Text.h"

namespace kitbase::security {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// How many continuation bytes follow lead, and the allowed range of the first of them;
// 0 for a byte that cannot start a sequence.
int Expected(std::uint8_t lead, std::uint8_t& low, std::uint8_t& high) {
    low = 0x80;
    high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
        return 3;
    }
    return 0;
}

}  // namespace

std::string Utf8Text::Decode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        std::uint8_t low = 0;
        std::uint8_t high = 0;
        const int follow = Expected(lead, low, high);
        std::size_t end = i + 1;
        int seen = 0;
        while (seen < follow && end < bytes.size() && bytes[end] >= low && bytes[end] <= high) {
            ++end;
            ++seen;
            low = 0x80;
            high = 0xBF;
        }
        if (follow > 0 && seen == follow) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i), end - i);
        } else {
            out += kReplacement;
        }
        i = end;
    }
    return out;
}

std::string Utf8Text::ToAscii(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i++]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        out += '?';
        const int follow = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        for (int n = 0;
             n < follow && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
             ++n)
            ++i;
    }
    return out;
}

}  // namespace kitbase::security
