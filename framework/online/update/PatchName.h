#pragma once
// Patch names come from the server and become file names in the download folder and parts of
// download addresses, so each is checked before any file is touched.

#include <optional>
#include <string>
#include <string_view>

namespace kitbase::update {

class PatchName {
  public:
    static constexpr std::string_view kIndexFileName = ".patchIndex";

    // Why the name cannot be a file directly inside the download folder, or none when it can:
    // empty, "." or "..", holding "/", "\", "..", a NUL or another control character, or the
    // local index's own name.
    static std::optional<std::string> Refusal(std::string_view name);

    // The pattern with every "{0}" replaced by the percent-encoded name and every "{1}" by the
    // version in decimal; other braces stay as they are.
    static std::string DownloadUrl(std::string_view pattern, std::string_view name, int version);
};

}  // namespace kitbase::update
