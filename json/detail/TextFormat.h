#pragma once
// Number and string text shared by the writer, the tree serializer and the plain readers.
// Always the "en-US" form, independent of the C locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kitbase::json::detail {

// Room that one number's text may need.
inline constexpr size_t kNumberRoom = 40;
// Room that a quoted string of n bytes may need (every byte as \u00XX, plus the quotes).
inline constexpr size_t QuotedRoom(size_t n) {
    return n * 6 + 2;
}

// General format with up to 7 (float) or 15 (double) significant digits, "E+dd" exponents.
// `json` appends ".0" to integral texts and writes NaN and infinities as null.
char* WriteFloat(char* p, float v, bool json);
char* WriteDouble(char* p, double v, bool json);
char* WriteInt(char* p, int64_t v);
char* WriteUInt(char* p, uint64_t v);
// A JSON string: quotes, escapes, and every code point outside 32..126 as \uXXXX.
char* WriteQuoted(char* p, std::string_view text);

void AppendFloat(std::string& out, float v, bool json);
void AppendDouble(std::string& out, double v, bool json);
void AppendInt(std::string& out, int64_t v);
void AppendUInt(std::string& out, uint64_t v);
void AppendQuoted(std::string& out, std::string_view text);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, uint32_t cp);

// Lenient text readers of string tokens: surrounding white space, a leading sign.
std::optional<int64_t> ReadIntegerText(std::string_view text, int64_t min, int64_t max);
std::optional<double> ReadNumberText(std::string_view text, bool asFloat);
std::optional<bool> ReadBoolText(std::string_view text);

}  // namespace kitbase::json::detail
