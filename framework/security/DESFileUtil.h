#pragma once
// Files enciphered with DESUtil: text files hold Base64, byte files raw ciphertext. Same failures
// as DESUtil, plus std::filesystem::filesystem_error for files. Paths are used as given.

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace kitbase::security {

class DESFileUtil {
  public:
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key,
                                   std::string_view iv);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text,
                             std::string_view key, std::string_view iv);
    static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                              std::string_view iv);
    static void WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes,
                              std::string_view key, std::string_view iv);

    // Under the packaged "DESKey".
    static std::string DefaultRead(const std::filesystem::path& path);
    static void DefaultWrite(const std::filesystem::path& path, std::string_view text);
    // Enciphers the plain text file source into target, and back.
    static void DefaultEncrypt(const std::filesystem::path& source,
                               const std::filesystem::path& target);
    static void DefaultDecrypt(const std::filesystem::path& source,
                               const std::filesystem::path& target);
};

}  // namespace kitbase::security
