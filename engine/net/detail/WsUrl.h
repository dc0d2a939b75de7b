#pragma once
// The parts of a ws:// or wss:// address that a connection needs (see WebSocket::IsValidUrl).

#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

struct WsUrl {
    bool secure = false;     // wss://
    std::string host;        // without the brackets of an IPv6 literal
    std::string port;        // decimal; the scheme's default when the address has none
    std::string hostHeader;  // host as written, plus ":port" when the address names one
    std::string target;      // path and query, at least "/"
    bool hostIsIp = false;   // an IPv4 or IPv6 literal: verified as an address, no SNI

    static std::optional<WsUrl> Parse(std::string_view url);
};

}  // namespace engine::detail
