#include "framework/ui/util/PathUtil.h"

#include <vector>

namespace kitbase::ui {

namespace {
constexpr int kMaxLevels = 100;
constexpr std::string_view kSuffix = "Resources";

bool EndsWithResources(std::string_view name) {
    return name.size() >= kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix;
}
}  // namespace

std::optional<std::string> PathUtil::GetResourcePath(std::string_view path, bool withExt) {
    std::string normal(path);
    for (char& ch : normal) {
        if (ch == '\\') ch = '/';
    }
    std::vector<std::string_view> parts;
    std::string_view rest = normal;
    while (true) {
        size_t slash = rest.find('/');
        parts.push_back(rest.substr(0, slash));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    // parts.back() is the file; its folders are walked from the nearest up.
    int levels = 0;
    for (size_t i = parts.size() - 1; i-- > 0 && levels < kMaxLevels; ++levels) {
        if (!EndsWithResources(parts[i])) continue;
        std::string out;
        for (size_t j = i + 1; j < parts.size(); ++j) {
            if (j > i + 1) out += '/';
            out += parts[j];
        }
        if (!withExt) {
            size_t lastSlash = out.rfind('/');
            size_t dot = out.rfind('.');
            if (dot != std::string::npos && (lastSlash == std::string::npos || dot > lastSlash)) {
                out.erase(dot);
            }
        }
        return out;
    }
    return std::nullopt;
}

}  // namespace kitbase::ui
