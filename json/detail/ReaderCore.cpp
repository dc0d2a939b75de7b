/*
 * Builds the messages for malformed or too deeply nested input; each function ends by throwing a
 * JsonException.
 */
#include "json/detail/ReaderCore.h"

namespace kitbase::json::detail {

void ThrowInvalidCharacter(const char* at, const char* end) {
    // Quote the whole UTF-8 sequence of the character, or U+FFFD for a stray byte.
    size_t len = 1;
    unsigned char c = static_cast<unsigned char>(*at);
    if (c >= 0x80) {
        // The lead byte gives the length, so 0xE2 means 3; 0x80 to 0xBF can only continue a
        // character and gives 0.
        len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        bool ok = len != 0 && end - at >= static_cast<long>(len);
        for (size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(at[k]) & 0xC0) == 0x80;
        if (!ok) {
            at = "\xEF\xBF\xBD";
            len = 3;
        }
    }
    throw JsonException("Invalid character '" + std::string(at, len) + "' in input string");
}

// Negative symbols are the numbers and words coded by ReaderCore::Symbol; the others are character
// codes and print in decimal, so a stray '}' is reported as 125.
void ThrowInvalidToken(int symbol) {
    std::string name;
    switch (symbol) {
        case -1:
            name = "Number";
            break;
        case -2:
            name = "True";
            break;
        case -3:
            name = "False";
            break;
        case -4:
            name = "Null";
            break;
        default:
            name = std::to_string(symbol);
            break;
    }
    throw JsonException("Invalid token '" + name + "' in input string");
}

void ThrowIncomplete() {
    throw JsonException("Input doesn't evaluate to proper JSON text");
}

void ThrowTooDeep() {
    throw JsonException("Max allowed object depth reached while reading JSON text");
}

}  // namespace kitbase::json::detail
