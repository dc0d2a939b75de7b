#pragma once
// How the hot update runs. The program fills it at start-up (UpdateManager::SetSettings) from
// the desktop host's settings; the start-up module passes hotUpdate to UpdateManager::Init.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kitbase::update {

inline constexpr std::string_view kPlaceholderHost = "https://update.invalid";

struct UpdateSettings {
    // Whether the game's start-up switches updates on. Off as the game ships.
    bool hotUpdate = false;
    // The host of the built-in default addresses of patch files and the whole package; they are
    // only placeholders (the server's answers carry the real ones).
    std::string defaultHost{kPlaceholderHost};
    // Seconds a check or patch download may go without receiving a byte before it fails; there
    // is no overall limit, so a large patch on a slow line still arrives.
    double stallSeconds = 60.0;
    // The largest patch file accepted; a check answer may be at most the HTTP default.
    uint64_t maxPatchBytes = 256ull * 1024 * 1024;
    // Opens the whole-package address (only http and https get here). Unset: the browser.
    std::function<bool(std::string_view url)> openUrl;
};

}  // namespace kitbase::update
