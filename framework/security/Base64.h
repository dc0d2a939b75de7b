#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), the text form of every
// ciphertext. Decoding skips white space (space, tab, CR, LF) so a file that ends in a newline
// still reads, and rejects anything else that is not Base64 with FormatError.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace kitbase::security {

class Base64 {
  public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static Bytes Decode(std::string_view text);
};

}  // namespace kitbase::security
