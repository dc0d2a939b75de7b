#pragma once
// The packaged assets folder: lookup by asset path ("UI/AlphaBg", "Data"), which comes without
// an extension and is matched case-insensitively (ASCII) per path component. Paths come from
// tables and downloaded files, so absolute paths, ".." components and NUL bytes are refused.
// Folder listings are cached; ClearCache after changing files under the root.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
  public:
    // Tried in this order when the asset path's last component names no existing file.
    static constexpr std::string_view kDefaultExtensions[] = {".json", ".txt", ".bytes",
                                                              ".png",  ".ogg", ".wav"};

    // The root in use: the one set, else Resolve(). Resolved on first use.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);  // the --assets value; clears the cache
    // The root an --assets value selects: the value when given and non-empty, else "assets"
    // beside the running binary, else the source tree's assets/.
    static std::filesystem::path Resolve(const std::optional<std::string>& flagValue = {});
    // Resolve with the binary's folder and the source tree given (what Resolve uses).
    static std::filesystem::path ResolveFrom(const std::optional<std::string>& flagValue,
                                             const std::filesystem::path& binaryFolder,
                                             const std::filesystem::path& sourceFolder);

    // The real file of an asset path: the last component as given, then with each extension in
    // order. nullopt when missing or refused.
    static std::optional<std::filesystem::path> Find(
        std::string_view assetPath,
        std::span<const std::string_view> extensions = kDefaultExtensions);
    static bool Exists(std::string_view assetPath,
                       std::span<const std::string_view> extensions = kDefaultExtensions);
    static std::optional<std::string> ReadText(
        std::string_view assetPath,
        std::span<const std::string_view> extensions = kDefaultExtensions);
    static std::optional<std::vector<uint8_t>> ReadBytes(
        std::string_view assetPath,
        std::span<const std::string_view> extensions = kDefaultExtensions);

    // Root()/StreamingAssets: files kept with their names (e.g. "language.txt").
    static std::filesystem::path StreamingAssetsPath();
    // A file under StreamingAssetsPath(), found like Find but with no extensions added.
    static std::optional<std::filesystem::path> FindStreaming(std::string_view path);
    static std::optional<std::vector<uint8_t>> ReadStreaming(std::string_view path);
    static std::optional<std::string> ReadStreamingText(std::string_view path);

    // Whether an asset path is acceptable at all (relative, no "..", no NUL).
    static bool IsSafePath(std::string_view assetPath);
    static void ClearCache();
};

}  // namespace engine
