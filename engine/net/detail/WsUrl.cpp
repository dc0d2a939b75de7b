#include "engine/net/detail/WsUrl.h"

#include <arpa/inet.h>

#include <cctype>

namespace engine::detail {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Printable ASCII that may stand in a path or query as written (RFC 3986 plus '%').
bool IsUriChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return false;
    switch (c) {
        case '"':
        case '<':
        case '>':
        case '\\':
        case '^':
        case '`':
        case '{':
        case '|':
        case '}':
        case '#':
            return false;
        default:
            return true;
    }
}

bool IsRegNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

bool IsIpv4(const std::string& host) {
    in_addr addr{};
    return ::inet_pton(AF_INET, host.c_str(), &addr) == 1;
}

bool IsIpv6(const std::string& host) {
    in6_addr addr{};
    return ::inet_pton(AF_INET6, host.c_str(), &addr) == 1;
}

}  // namespace

std::optional<WsUrl> WsUrl::Parse(std::string_view url) {
    WsUrl out;
    if (StartsWithNoCase(url, "wss://")) {
        out.secure = true;
        url.remove_prefix(6);
    } else if (StartsWithNoCase(url, "ws://")) {
        url.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    // Runs before any splitting. A NUL, which would cut short the c_str() handed to inet_pton, is
    // refused here, and so is a fragment's '#'.
    for (char c : url) {
        if (!IsUriChar(c)) return std::nullopt;
    }
    // "host:81/a?b" gives authority "host:81" and rest "/a?b".
    const size_t authorityEnd = url.find_first_of("/?");
    std::string_view authority = url.substr(0, authorityEnd);
    std::string_view rest = authorityEnd == std::string_view::npos ? "" : url.substr(authorityEnd);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view portText;
    // Brackets come first because an IPv6 literal has colons of its own: "[::1]:8080" gives host
    // "::1" and port "8080".
    if (authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        out.host = std::string(authority.substr(1, close - 1));
        if (!IsIpv6(out.host)) return std::nullopt;
        out.hostIsIp = true;
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
            // A bare ':' is refused here, since an empty portText further down means that no port
            // was named.
            if (portText.empty()) return std::nullopt;
        }
    } else {
        const size_t colon = authority.find(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
        if (out.host.empty()) return std::nullopt;
        for (char c : out.host) {
            if (!IsRegNameChar(c)) return std::nullopt;
        }
        out.hostIsIp = IsIpv4(out.host);
    }

    if (!portText.empty()) {
        // Five digits keep the sum at 99999 or less, so int cannot overflow.
        if (portText.size() > 5) return std::nullopt;
        int port = 0;
        for (char c : portText) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return std::nullopt;
        // Leading zeros go from port but stay in hostHeader: "host:0081" gives "81" and
        // "host:0081".
        out.port = std::to_string(port);
        out.hostHeader = std::string(authority);
    } else {
        out.port = out.secure ? "443" : "80";
        out.hostHeader = std::string(authority);
    }

    if (rest.empty()) {
        out.target = "/";
    } else if (rest.front() == '?') {
        // A request target has to start with a slash, so "?a=1" becomes "/?a=1".
        out.target = "/" + std::string(rest);
    } else {
        out.target = std::string(rest);
    }
    return out;
}

}  // namespace engine::detail
