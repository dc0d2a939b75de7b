#pragma once
// Starts and stops the engine's platform services around a run of the frame loop: the data
// folder and its log file, the packaged assets root, audio, and the per-frame hooks that feed
// input and poll web requests. The program and the test harness both go through here, so a
// headless test runs the same frame as the game.

#include <optional>
#include <string>

namespace engine {

struct PlatformOptions {
    std::optional<std::string> dataDir;    // --data-dir; default: the XDG data folder
    std::optional<std::string> assetsDir;  // --assets; default: beside the binary, else source
    bool headless = true;                  // headless: no window, audio records instead of playing
    bool logFile = true;                   // append the log to <data folder>/tilestack.log
};

class Platform {
  public:
    // After Engine::Reset(): configures folders and audio and installs the frame hooks. The
    // preferences store opens on first use and is saved and closed on the quit path.
    static void Start(const PlatformOptions& options);
    // Before Engine::Shutdown() or at exit: closes the store (saving it), audio and the log file.
    static void Stop();
};

}  // namespace engine
