#pragma once
// Whole-file reads and writes for the cipher file helpers. Failures throw
// std::filesystem::filesystem_error. Writes go to a temporary file that then replaces the target,
// so a crash mid-write never leaves a half-written file behind.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace kitbase::security {

class FileBytes {
  public:
    static Bytes Read(const std::filesystem::path& path);
    // The file as text, without a leading UTF-8 byte-order mark.
    static std::string ReadText(const std::filesystem::path& path);
    static void Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void WriteText(const std::filesystem::path& path, std::string_view text);
};

}  // namespace kitbase::security
