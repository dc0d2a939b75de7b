#pragma once
// Named constructors for value tokens, for code that wants to say which class it builds
// (`JLong(5)` rather than `JToken(5L)`). They are plain JTokens of that kind.

#include <string_view>

#include "json/JToken.h"

namespace kitbase::json {

class JValue : public JToken {
  public:
    PlainValue Value() const { return AsValue(); }

  protected:
    explicit JValue(JToken t) : JToken(std::move(t)) {}
};

class JBool : public JValue {
  public:
    explicit JBool(bool v) : JValue(JToken(v)) {}
};
class JInt : public JValue {
  public:
    explicit JInt(int32_t v) : JValue(JToken(static_cast<int>(v))) {}
};
class JLong : public JValue {
  public:
    explicit JLong(int64_t v) : JValue(JToken(static_cast<long long>(v))) {}
};
class JFloat : public JValue {
  public:
    explicit JFloat(float v) : JValue(JToken(v)) {}
};
class JDouble : public JValue {
  public:
    explicit JDouble(double v) : JValue(JToken(v)) {}
};
class JString : public JValue {
  public:
    explicit JString(std::string_view v) : JValue(JToken(v)) {}
};
class JNull : public JToken {
  public:
    JNull() : JToken(nullptr) {}
};
class JNone : public JToken {
  public:
    explicit JNone(std::string_view name = {}) { SetName(name); }
};

}  // namespace kitbase::json
