#pragma once
// Files holding AESUtil ciphertext as Base64 text. Same failures as AESUtil, plus
// std::filesystem::filesystem_error for files. Paths are used as given: callers that build them
// from outside data keep them inside their own folder.

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace kitbase::security {

class AESFileUtil {
  public:
    static void WriteAllText(const std::filesystem::path& path, std::string_view text,
                             std::string_view key, std::string_view iv);
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                                   std::string_view iv);
    // The file holds the Base64 text (as UTF-8), like the text form.
    static void WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes,
                              std::string_view key, std::string_view iv);
    static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                              std::string_view iv);
};

}  // namespace kitbase::security
