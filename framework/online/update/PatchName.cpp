#include "framework/online/update/PatchName.h"

namespace kitbase::update {

std::optional<std::string> PatchName::Refusal(std::string_view name) {
    if (name.empty()) return "an empty name";
    if (name == "." || name.find("..") != std::string_view::npos) return "a name with \"..\"";
    if (name == kIndexFileName) return "the index's own name";
    for (const char c : name) {
        if (c == '/' || c == '\\') return "a name with a path separator";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "a name with control bytes";
    }
    return std::nullopt;
}

namespace {

// Unreserved characters and "!" (the "_!_" of downloaded names) go as they are.
std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                           (u >= '0' && u <= '9') || u == '-' || u == '.' || u == '_' || u == '~' ||
                           u == '!';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xf];
        }
    }
    return out;
}

}  // namespace

std::string PatchName::DownloadUrl(std::string_view pattern, std::string_view name, int version) {
    const std::string encoded = PercentEncode(name);
    const std::string number = std::to_string(version);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += encoded;
            i += 2;
        } else if (pattern.compare(i, 3, "{1}") == 0) {
            out += number;
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace kitbase::update
