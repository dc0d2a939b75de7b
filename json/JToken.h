#pragma once
// JToken: a handle to one JSON token. Objects and arrays are shared by reference (copying a
// handle shares the collection, `Copy` makes a deep copy); numbers, bools and strings are
// immutable values. A lookup never returns nothing: a missing member reads as a none token
// that remembers the requested name, and every reader can be applied to it.
//   As...   fails with JInvalidTypeException on a token of the wrong kind
//   Get...  returns an empty optional
//   Opt...  returns the given default

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "json/JType.h"
#include "json/JsonException.h"
#include "json/detail/Node.h"

namespace kitbase::json {

class JCollection;
class JObject;
class JArray;
class JTokenRef;
class JsonReader;
class JsonWriter;

namespace detail {
std::string TypeNameOf(const std::type_info& type);
template <class T>
concept TokenSequence = requires(const T& t) {
    std::begin(t);
    std::end(t);
}
&&!std::is_convertible_v<T, std::string_view>;
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

class JToken {
  public:
    JToken() = default;  // a none token without a name
    JToken(bool v) : slot_(detail::Slot::Bool(v)) {}
    JToken(int v) : slot_(detail::Slot::Int(v)) {}
    JToken(long v) : slot_(detail::Slot::Long(v)) {}
    JToken(long long v) : slot_(detail::Slot::Long(v)) {}
    JToken(float v) : slot_(detail::Slot::Float(v)) {}
    JToken(double v) : slot_(detail::Slot::Double(v)) {}
    JToken(std::string_view v) : slot_(detail::Slot::String(v)) {}
    JToken(const std::string& v) : slot_(detail::Slot::String(v)) {}
    JToken(const char* v) : slot_(v ? detail::Slot::String(v) : detail::Slot::Null()) {}
    JToken(std::nullptr_t) : slot_(detail::Slot::Null()) {}
    JToken(const std::optional<std::string>& v) : JToken(v ? JToken(*v) : JToken(nullptr)) {}
    JToken(std::optional<bool> v) : JToken(v ? JToken(*v) : JToken(nullptr)) {}
    JToken(std::optional<int> v) : JToken(v ? JToken(*v) : JToken(nullptr)) {}
    JToken(std::optional<long> v) : JToken(v ? JToken(*v) : JToken(nullptr)) {}
    JToken(std::optional<long long> v) : JToken(v ? JToken(*v) : JToken(nullptr)) {}
    JToken(std::optional<float> v) : JToken(v ? JToken(*v) : JToken(nullptr)) {}
    JToken(std::optional<double> v) : JToken(v ? JToken(*v) : JToken(nullptr)) {}

    // --- kind ---
    JType Type() const;
    bool Is(JType type) const { return Type() == type; }
    bool IsNone() const { return kind() == detail::Kind::None; }
    bool IsNull() const { return kind() == detail::Kind::Null; }
    bool IsValid() const { return Type() > JType::Null; }
    bool IsValue() const;
    bool IsBool() const { return kind() == detail::Kind::Bool; }
    bool IsNumber() const { return Type() == JType::Number; }
    bool IsString() const { return kind() == detail::Kind::String; }
    bool IsObject() const { return kind() == detail::Kind::Object; }
    bool IsArray() const { return kind() == detail::Kind::Array; }

    // The key this token was last stored under, or the name a lookup asked for; "" for none.
    const std::string& Name() const;
    void SetName(std::string_view name);

    // --- indexers and paths ---
    JToken operator[](std::string_view key) const;
    JToken operator[](int index) const;
    JTokenRef operator[](std::string_view key);
    JTokenRef operator[](int index);
    void Set(std::string_view key, JToken value);
    void Set(int index, JToken value);
    // Dotted path through objects and arrays; a missing step gives a none token named with it.
    JToken Get(std::string_view path) const;
    int Count() const;

    // --- readers ---
    PlainValue AsValue() const;
    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    JCollection AsCollection() const;
    JArray AsArray() const;
    JObject AsObject() const;

    std::optional<PlainValue> GetValue() const;
    std::optional<bool> GetBool() const;
    std::optional<int32_t> GetInt() const;
    std::optional<int64_t> GetLong() const;
    std::optional<float> GetFloat() const;
    std::optional<double> GetDouble() const;
    std::optional<std::string> GetString() const;
    std::optional<JCollection> GetCollection() const;
    std::optional<JArray> GetArray() const;
    std::optional<JObject> GetObject() const;

    PlainValue OptValue(PlainValue def) const;
    bool OptBool(bool def) const;
    int32_t OptInt(int32_t def) const;
    int64_t OptLong(int64_t def) const;
    float OptFloat(float def) const;
    double OptDouble(double def) const;
    std::string OptString(std::string_view def) const;
    std::string OptString() const;  // "" when the token has no text
    JCollection OptCollection(const JCollection& def) const;
    JArray OptArray(const JArray& def) const;
    JObject OptObject(const JObject& def) const;
    JCollection OptCollection() const;  // itself, or a new empty array
    JArray OptArray() const;            // itself, or a new empty array
    JObject OptObject() const;          // itself, or a new empty object

    template <class E>
    E AsEnum() const {
        return static_cast<E>(AsInt());
    }
    template <class E>
    E OptEnum(E def) const {
        return static_cast<E>(OptInt(static_cast<int32_t>(def)));
    }

    explicit operator bool() const { return AsBool(); }
    explicit operator int() const { return AsInt(); }
    explicit operator long() const { return AsLong(); }
    explicit operator long long() const { return AsLong(); }
    explicit operator float() const { return AsFloat(); }
    explicit operator double() const { return AsDouble(); }
    explicit operator std::string() const { return AsString(); }

    // --- copy, equality ---
    JToken Copy() const;  // deep; value copies carry no name
    bool Equals(const JToken& other) const;
    size_t Hash() const;
    friend bool operator==(const JToken& a, const JToken& b) { return a.Equals(b); }

    // --- text ---
    // Value tokens give their plain text ("True", 1.5, the string unquoted, "null");
    // objects and arrays give compact JSON.
    std::string ToString() const;
    std::string ToFormatString() const;  // pretty JSON; fails on a value token
    void Write(JsonWriter& writer) const;
    // The top-level object or array of `text`, or nullopt when it holds no token at all.
    static std::optional<JToken> Parse(std::string_view text);
    static std::optional<JToken> OptParse(std::string_view text,
                                          std::optional<JToken> def = std::nullopt);
    static std::optional<JToken> ParseToken(JsonReader& reader);

    // --- building ---
    // A token, a string, bool, number, optional of those, or a sequence (recursively an array).
    template <class T>
    static JToken Create(const T& value);

    // Internal access for the library's own layers.
    const detail::Slot& slot() const { return slot_; }
    static JToken FromSlot(detail::Slot slot, std::string_view name = {});
    static JToken NewArrayToken();
    static void AppendToArray(JToken& array, JToken item);

  protected:
    detail::Kind kind() const { return slot_.kind(); }
    [[noreturn]] void Fail(std::string_view op) const;
    static JToken JNoneNamed(std::string_view name);

    detail::Slot slot_;
    std::string name_;  // names of non-collections; a collection keeps its name in its node
};

// What a non-const indexer returns: reads like the looked-up token, and assigning to it stores
// into the collection it came from (`obj["a"] = 1;`).
class JTokenRef : public JToken {
  public:
    JTokenRef(JToken parent, std::string_view key);
    JTokenRef(JToken parent, int index);
    JTokenRef(const JTokenRef&) = default;
    JTokenRef& operator=(const JToken& value);
    JTokenRef& operator=(const JTokenRef& value) {
        return *this = static_cast<const JToken&>(value);
    }

  private:
    JToken parent_;
    std::string key_;
    int index_ = 0;
    bool byIndex_ = false;
};

template <class T>
JToken JToken::Create(const T& value) {
    if constexpr (std::is_base_of_v<JToken, T>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return JToken(nullptr);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                         std::is_same_v<T, long> || std::is_same_v<T, long long> ||
                         std::is_same_v<T, float> || std::is_same_v<T, double> ||
                         std::is_convertible_v<T, std::string_view> ||
                         std::is_convertible_v<T, const char*>) {
        return JToken(value);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (!value) return JToken(nullptr);
        return Create(*value);
    } else if constexpr (detail::TokenSequence<T>) {
        JToken array = NewArrayToken();
        for (const auto& item : value) AppendToArray(array, Create(item));
        return array;
    } else {
        throw JInvalidTypeException::Cast(detail::TypeNameOf(typeid(T)), "JToken");
    }
}

}  // namespace kitbase::json

template <>
struct std::hash<kitbase::json::JToken> {
    size_t operator()(const kitbase::json::JToken& t) const { return t.Hash(); }
};
