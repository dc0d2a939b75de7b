#pragma once
// Text encodings at the edges of the ciphers: deciphered bytes become UTF-8 text, key texts
// become ASCII bytes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kitbase::security {

class Utf8Text {
  public:
    // bytes as UTF-8 text; every ill-formed sequence (each maximal invalid subpart) becomes
    // U+FFFD, so the result is always valid UTF-8.
    static std::string Decode(std::span<const std::uint8_t> bytes);
    // The ASCII encoding of UTF-8 text: one "?" for every character outside ASCII.
    static std::string ToAscii(std::string_view text);
};

}  // namespace kitbase::security
