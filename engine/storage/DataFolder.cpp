/*
 * Picks the folder for persistent data and creates it when it is first asked for. The choice lives
 * in one process-wide state behind a mutex: SetPath replaces it, and Path resolves a default if
 * none is set, creates the folder and returns it.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct FolderState {
    std::mutex mutex;
    std::filesystem::path path;
    bool created = false;
};

FolderState& State() {
    // Built on the first call, so it is usable even from other static initialisers.
    static FolderState state;
    return state;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (services, some sandboxes): the account's home from the password database.
    std::string buffer(4096, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // The entry's strings point into the buffer, so the result is turned into a path before the
    // buffer goes away.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir) {
        return found->pw_dir;
    }
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::string>& flagValue) {
    if (flagValue && !flagValue->empty()) return std::filesystem::absolute(*flagValue);
    // The XDG rules say a relative value is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "tilestack";
    }
    return HomeFolder() / ".local" / "share" / "tilestack";
}

void DataFolder::SetPath(std::filesystem::path folder) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.path = std::move(folder);
    // A new folder has not been created yet, whatever happened to the old one.
    s.created = false;
}

std::filesystem::path DataFolder::Path() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An empty path means none was chosen, so setting an empty one brings back the default.
    if (s.path.empty()) s.path = Resolve();
    if (!s.created) {
        std::error_code ec;
        std::filesystem::create_directories(s.path, ec);
        if (ec) {
            Log::Error("[DataFolder] cannot create " + s.path.string() + ": " + ec.message());
        } else {
            // Set only on success: after a failure the path is still returned, and the next call
            // tries again.
            s.created = true;
        }
    }
    return s.path;
}

}  // namespace engine
