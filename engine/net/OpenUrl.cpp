/*
 * Checks a web address and hands it to xdg-open in a separate process. Open() applies IsAllowed(),
 * finds the launcher on the search path, and forks twice so that only a short-lived middle process
 * has to be waited for.
 */
#include "engine/net/OpenUrl.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The prefix must be given in lower case, since only text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// xdg-open's path from $PATH, found before forking: between fork and exec only
// async-signal-safe calls are allowed, and a PATH search may allocate.
std::string FindLauncher() {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        // Without a colon the whole rest is the last entry. Empty entries are skipped, so "/a::/b"
        // tries /a and then /b.
        const size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/xdg-open";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace

bool OpenUrl::IsAllowed(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (rest >= url.size() || url[rest] == '/') return false;  // no host
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned value matters: bytes from 0x80 up would be negative as signed char and be
        // refused as control characters.
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool OpenUrl::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("[OpenUrl] refused an address that is not http(s)");
        return false;
    }
    // A string_view need not end in NUL, as execv needs. The copy is made before the fork because
    // it may allocate.
    const std::string arg(url);
    const std::string launcher = FindLauncher();
    if (launcher.empty()) {
        Log::Error("[OpenUrl] xdg-open not found");
        return false;
    }
    // Double fork: the browser launcher is reparented at once, so no child is left to reap.
    const pid_t child = ::fork();
    if (child < 0) {
        Log::Error("[OpenUrl] fork failed");
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(arg.c_str()),
                                  nullptr};
            ::execv(launcher.c_str(), argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so EINTR is retried.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Exit code 1 from the middle process means that the second fork failed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error("[OpenUrl] could not start xdg-open");
        return false;
    }
    Log::Info("[OpenUrl] address handed to xdg-open");
    return true;
}

}  // namespace engine
