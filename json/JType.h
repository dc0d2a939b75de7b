#pragma once
// Token kinds as callers see them, plus the plain value a value token holds.

#include <cstdint>
#include <string>
#include <variant>

namespace kitbase::json {

enum class JType : int32_t {
    None = 0,
    Null = 1,
    Bool = 2,
    Number = 3,
    String = 4,
    Object = 5,
    Array = 6
};

const char* JTypeName(JType type);

// What `AsValue` hands out: the value of a bool, number or string token.
using PlainValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;

// Deepest nesting the text layer reads, writes, copies or merges.
inline constexpr int kMaxJsonDepth = 512;

}  // namespace kitbase::json
