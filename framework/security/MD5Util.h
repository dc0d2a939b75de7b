#pragma once
// MD5 digests as 32 lower-case hex digits. They detect damaged downloads, not tampering.

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace kitbase::security {

class MD5Util {
  public:
    static std::string GetMD5(const Bytes& bytes);
    // The digest of text's UTF-8 bytes.
    static std::string GetMD5(std::string_view text);
    // Reads the file in chunks; std::filesystem::filesystem_error when it cannot be read.
    static std::string GetMD5ForFile(const std::filesystem::path& path);
    // Equal ignoring ASCII letter case, for digests from a server index.
    static bool EqualIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace kitbase::security
