#pragma once
// Whole-file reads, crash-safe replacement of a file, and small folder helpers.
// Failures are logged with the path and the system's reason, never with file contents.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DirEntry {
    std::string name;  // file name only, no folder part
    bool isDirectory = false;
};

class FileUtil {
  public:
    // All bytes of a regular file; nullopt when missing or unreadable.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file);
    static std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

    // Replaces the file as a whole: temp file in the same folder, fsync, rename, fsync of the
    // folder. On false (logged) the old file, if any, is untouched and no temp file is left.
    static bool WriteFileAtomic(const std::filesystem::path& file, std::string_view data);
    static bool WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> data);

    // Entries directly inside a folder, sorted by name; empty when it is missing.
    static std::vector<DirEntry> ListDirectory(const std::filesystem::path& folder);
    // Names of the regular files directly inside a folder, sorted.
    static std::vector<std::string> ListFiles(const std::filesystem::path& folder);

    static bool CreateDirectories(const std::filesystem::path& folder);  // true if it exists after
    // Deletes a file or an empty folder; true when nothing is left under the path.
    static bool Remove(const std::filesystem::path& path);
    // Renames path to "<path>.<reason>-<unix seconds>" (Clock::Current; "-2", "-3", ... appended
    // when taken), keeping the bad file for inspection. Returns the new path, nullopt on failure.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string_view reason);
};

}  // namespace engine
