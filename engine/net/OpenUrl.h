#pragma once
// Opens a web address in the user's browser. Addresses come from configuration and the native
// side, so only http and https are accepted, and the address goes to xdg-open as one argument
// of a fork+exec, never through a shell.

#include <string_view>

namespace engine {

class OpenUrl {
  public:
    // True when the address was handed to xdg-open; false (logged) when refused or when the
    // process could not be started. Returns at once; the browser's fate is not awaited.
    static bool Open(std::string_view url);
    // An absolute http:// or https:// address with a host, without spaces or control characters.
    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
