#include "framework/ui/util/FastIntToString.h"

#include <array>

namespace kitbase::ui {

namespace {
constexpr int kMin = -100;
constexpr int kMax = 100;
}  // namespace

std::string FastIntToString::ToStringFast(int value) {
    static const auto table = [] {
        std::array<std::string, kMax - kMin + 1> t;
        for (int i = kMin; i <= kMax; ++i) t[static_cast<size_t>(i - kMin)] = std::to_string(i);
        return t;
    }();
    if (value < kMin || value > kMax) return std::to_string(value);
    return table[static_cast<size_t>(value - kMin)];
}

}  // namespace kitbase::ui
