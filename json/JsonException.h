#pragma once
// The library's errors. The messages are part of the interface: callers and logs match them.

#include <stdexcept>
#include <string>
#include <string_view>

#include "json/JType.h"

namespace kitbase::json {

class JsonException : public std::runtime_error {
  public:
    explicit JsonException(const std::string& message) : std::runtime_error(message) {}
};

class JInvalidTypeException : public JsonException {
  public:
    explicit JInvalidTypeException(const std::string& message) : JsonException(message) {}

    // "Try to do {op}() on {type} token! (name="{name}")"
    static JInvalidTypeException Operation(std::string_view op, JType type, std::string_view name);
    // "Can not cast from {from} to {to}!"
    static JInvalidTypeException Cast(std::string_view from, std::string_view to);
};

class JIndexOutOfRangeException : public JsonException {
  public:
    JIndexOutOfRangeException(long long index, int count, std::string_view name);
};

}  // namespace kitbase::json
