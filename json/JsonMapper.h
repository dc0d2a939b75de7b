/*
 * Converts C++ values to JSON and back by picking a branch for each type at compile time and
 * recursing into elements and members. Writing runs from ToJson through WriteValue into a
 * JsonWriter; reading runs from ToObject through ReadValue, which hands scalars to ReadScalar and,
 * when the types differ, to ImportFrom. Records take part through a table of write and read
 * closures, built once per type. A read starts with the reader already on the value's first token
 * and leaves it on the last, so the caller's next Read moves on to what follows.
 */
#pragma once
// JsonMapper: typed records to JSON text and back. C++ has no reflection, so a record names
// its fields once, beside the type, at namespace scope:
//
//   struct CommonInfo { int coin = 0; std::string name; std::vector<int> stars; };
//   KITBASE_JSON_FIELDS(CommonInfo, coin, name, stars)
//
//   std::string text = JsonMapper::ToJson(info);
//   CommonInfo back = JsonMapper::ToObject<CommonInfo>(text);
//
// Keys other than the member names: write the table by hand,
//   inline void JsonFieldsOf(kitbase::json::JsonFields<CommonInfo>& f) {
//       f.Field("Coin", &CommonInfo::coin);
//   }
// A member left out of the table is not mapped. Mapped: bool, the integer and floating types,
// char, std::string, std::optional, std::vector / std::list / std::deque, std::map and
// std::unordered_map with string keys, enumerations, system_clock time points, records with a
// field table, and any type with a registered exporter or importer.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "json/JToken.h"
#include "json/JsonException.h"
#include "json/JsonReader.h"
#include "json/JsonWriter.h"

namespace kitbase::json {

// The field table of one record type. Entries stay in the order they were added, which is also the
// order of the keys in the written text.
template <class T>
class JsonFields {
  public:
    // The closures hide the member's type, so an int and a vector member fit in the same list. The
    // int argument is the nesting depth of the member's value.
    struct Entry {
        std::string name;
        std::function<void(const T&, JsonWriter&, int)> write;
        std::function<void(T&, JsonReader&, int)> read;
    };

    template <class M>
    JsonFields& Field(std::string_view name, M T::*member);

    const std::vector<Entry>& Entries() const { return entries_; }
    // Linear search in which the first match wins: with two entries of the same name, both are
    // written but only the first is ever read into. The pointer refers into the vector, so adding
    // another field may invalidate it.
    const Entry* Find(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }

  private:
    std::vector<Entry> entries_;
};

// True when a JsonFieldsOf overload accepts the table of T. Argument-dependent lookup also
// searches the namespace of T, as T is a template argument of JsonFields<T>, so the function
// belongs in that namespace. It must be declared before T is first mapped, since the answer may
// not change later in the program.
template <class T>
concept JsonRecord = std::is_class_v<T> && requires(JsonFields<T>& f) {
    JsonFieldsOf(f);
};

namespace detail {

// Matches these three containers with any allocator. A class derived from one of them does not
// match, and neither does std::set, which has no push_back for the reading loop.
template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::list<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::deque<T, A>> : std::true_type {};

// The key type must be exactly std::string, because keys are written and read as property names
// without conversion. Comparator, hash and allocator are free.
template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

using TimePoint = std::chrono::system_clock::time_point;

// Decided by size and sign, not by name: long counts here where it has 4 bytes and in kIsInt64
// where it has 8.
template <class T>
constexpr bool kIsInt32 = std::is_integral_v<T>&& std::is_signed_v<T> && sizeof(T) == 4;
template <class T>
constexpr bool kIsInt64 = std::is_integral_v<T>&& std::is_signed_v<T> && sizeof(T) == 8;
// Plain char alone maps to a text of one character; signed char and unsigned char count as small
// integers and are written as numbers.
template <class T>
constexpr bool kIsChar = std::is_same_v<T, char>;
// Integers written as int, as unsigned long, or read from int through the base importers.
template <class T>
constexpr bool kIsSmallInt =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !kIsChar<T> && sizeof(T) <= 2;
template <class T>
constexpr bool kIsUnsigned32Or64 =
    std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool> && sizeof(T) >= 4;

// The text of a time point in the invariant format "MM/dd/yyyy HH:mm:ss" (UTC).
std::string FormatTime(TimePoint t);
// Empty when the text does not match the format exactly or names an impossible date or time.
std::optional<TimePoint> ParseTime(std::string_view text);

template <class T>
std::string TypeName() {
    if constexpr (std::is_same_v<T, std::string>)
        return "std::string";
    else
        return TypeNameOf(typeid(T));
}

}  // namespace detail

class JsonMapper {
  public:
    // The outermost value has depth 0 and the test is "greater than", so depth 100 still passes.
    // 101 nested arrays work if the innermost is empty; an element inside it would be at depth 101
    // and throws.
    static constexpr int kMaxNestingDepth = 100;

    template <class T>
    static std::string ToJson(const T& obj) {
        JsonWriter writer;
        WriteValue(obj, writer, 0);
        return writer.ToString();
    }
    template <class T>
    static void ToJson(const T& obj, JsonWriter& writer) {
        WriteValue(obj, writer, 0);
    }

    template <class T>
    static T ToObject(std::string_view json) {
        JsonReader reader(json);
        return ToObject<T>(reader);
    }
    template <class T>
    static T ToObject(std::istream& source) {
        JsonReader reader(source);
        return ToObject<T>(reader);
    }
    template <class T>
    static T ToObject(JsonReader& reader) {
        // Value-initialization gives numeric members without an initializer zero rather than
        // garbage. This value is returned as it is when the first Read yields no token.
        T value{};
        if (!reader.Read()) return value;
        ReadValue(reader, value, 0);
        return value;
    }

    // A later registration for the same type replaces the earlier one.
    template <class T>
    static void RegisterExporter(std::function<void(const T&, JsonWriter&)> exporter) {
        // The key and the cast must name the same T: the lookup by typeid(T) is all that
        // guarantees that the void pointer really points to a T.
        AddExporter(typeid(T), [exporter](const void* v, JsonWriter& w) {
            exporter(*static_cast<const T*>(v), w);
        });
    }
    // TJson: the JSON value read (int32_t, int64_t, float, double, std::string or bool).
    template <class TJson, class TValue>
    static void RegisterImporter(std::function<TValue(const TJson&)> importer) {
        // TJson has to be exactly the type that ReadScalar passes on for a token. An importer from
        // int32_t is not asked about a Long token, so a target that accepts both sizes needs two
        // registrations.
        AddImporter(typeid(TJson), typeid(TValue), [importer](const void* in, void* out) {
            *static_cast<TValue*>(out) = importer(*static_cast<const TJson*>(in));
        });
    }
    static void UnregisterExporters();
    static void UnregisterImporters();

    // One value; `depth` counts the containers and records around it.
    template <class T>
    static void WriteValue(const T& v, JsonWriter& w, int depth);
    // One value starting at the reader's current token.
    template <class T>
    static void ReadValue(JsonReader& r, T& out, int depth);

  private:
    using AnyExporter = std::function<void(const void*, JsonWriter&)>;
    using AnyImporter = std::function<void(const void*, void*)>;

    static void AddExporter(std::type_index type, AnyExporter exporter);
    static void AddImporter(std::type_index json, std::type_index value, AnyImporter importer);
    static std::optional<AnyExporter> FindExporter(std::type_index type);
    static std::optional<AnyImporter> FindImporter(std::type_index json, std::type_index value);

    [[noreturn]] static void CannotAssign(const JsonReader& r, const std::string& target);
    static void SkipValue(JsonReader& r);

    // The local static is filled on first use, once per record type and safely across threads.
    // After that the table is const, which keeps the pointers returned by Find valid.
    template <class T>
    static const JsonFields<T>& FieldsOf() {
        static const JsonFields<T> fields = [] {
            JsonFields<T> f;
            JsonFieldsOf(f);
            return f;
        }();
        return fields;
    }

    template <class T>
    static void ReadScalar(JsonReader& r, T& out);
    // Returns false, with out untouched, when no conversion applies or the value does not fit;
    // ReadScalar turns that into the exception.
    template <class T, class J>
    static bool ImportFrom(const J& in, T& out);
};

template <class T>
template <class M>
JsonFields<T>& JsonFields<T>::Field(std::string_view name, M T::*member) {
    // The closures hold only the member pointer and receive the object on each call, so one table
    // serves all objects of the type. The name is copied because the string_view may not outlive
    // this call. Depth is passed on unchanged, as the record branch has already added one.
    entries_.push_back(Entry{std::string(name),
                             [member](const T& obj, JsonWriter& w, int depth) {
                                 JsonMapper::WriteValue(obj.*member, w, depth);
                             },
                             [member](T& obj, JsonReader& r, int depth) {
                                 JsonMapper::ReadValue(r, obj.*member, depth);
                             }});
    return *this;
}

template <class T>
void JsonMapper::WriteValue(const T& v, JsonWriter& w, int depth) {
    // Checked before anything is written for this value, so a deeply nested structure ends in an
    // exception instead of exhausting the stack. Text already sent to the writer for the outer
    // values stays there.
    if (depth > kMaxNestingDepth)
        throw JsonException("Max allowed object depth reached while trying to export from type " +
                            detail::TypeName<T>());
    if constexpr (detail::IsOptional<T>::value) {
        if (!v)
            w.Write(nullptr);
        else
            WriteValue(*v, w, depth);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                         std::is_same_v<T, float> || std::is_same_v<T, double> ||
                         detail::kIsInt32<T> || detail::kIsInt64<T>) {
        // These types go straight to the writer without taking the converter lock. An exporter
        // registered for one of them, or for an optional, sequence or string map, is therefore not
        // consulted.
        w.Write(v);
    } else if constexpr (detail::IsSequence<T>::value) {
        w.WriteArrayStart();
        for (const auto& item : v) WriteValue(item, w, depth + 1);
        w.WriteArrayEnd();
    } else if constexpr (detail::IsStringMap<T>::value) {
        w.WriteObjectStart();
        // std::map yields its keys in sorted order, std::unordered_map in an unspecified one, so
        // text that must be reproducible needs the former.
        for (const auto& [key, item] : v) {
            w.WritePropertyName(key);
            WriteValue(item, w, depth + 1);
        }
        w.WriteObjectEnd();
    } else {
        // Asked before the built-in forms below, so a registered exporter replaces the default
        // output of a small integer, a char, an unsigned number, a time point, an enumeration or a
        // record. It has to write one complete value, as the caller may already have written the
        // property name.
        if (auto custom = FindExporter(typeid(T))) return (*custom)(&v, w);
        if constexpr (detail::kIsSmallInt<T>) {
            w.Write(static_cast<int>(v));
        } else if constexpr (detail::kIsChar<T>) {
            // The length is given explicitly because a single char has no terminating zero after
            // it.
            w.Write(std::string_view(&v, 1));
        } else if constexpr (detail::kIsUnsigned32Or64<T>) {
            w.Write(static_cast<unsigned long long>(v));
        } else if constexpr (std::is_same_v<T, detail::TimePoint>) {
            w.Write(detail::FormatTime(v));
        } else if constexpr (std::is_enum_v<T>) {
            // Goes through WriteValue again so that the underlying type picks its own form: an
            // enumeration over int writes a number, one over char a text of one character. It adds
            // no nesting, so depth stays the same.
            WriteValue(static_cast<std::underlying_type_t<T>>(v), w, depth);
        } else if constexpr (JsonRecord<T>) {
            w.WriteObjectStart();
            for (const auto& field : FieldsOf<T>().Entries()) {
                w.WritePropertyName(field.name);
                field.write(v, w, depth + 1);
            }
            w.WriteObjectEnd();
        } else {
            // Raised at run time, not at compile time, because only then is it known whether an
            // exporter has been registered for the type.
            throw JsonException("Type " + detail::TypeName<T>() +
                                " has no JSON fields or exporter");
        }
    }
}

template <class T>
void JsonMapper::ReadValue(JsonReader& r, T& out, int depth) {
    if (depth > kMaxNestingDepth)
        throw JsonException("Max allowed object depth reached while trying to import to type " +
                            detail::TypeName<T>());
    const JsonToken token = r.Token();
    // Null is settled before any importer is looked up, so a custom importer is not called for it.
    // A type known only through its importer therefore throws here.
    if (token == JsonToken::Null) {
        // Null reads as empty into texts, lists, maps, records and optionals; numbers, bools and
        // enums have no empty value, so null is an error for them.
        if constexpr (detail::IsOptional<T>::value || std::is_same_v<T, std::string> ||
                      detail::IsSequence<T>::value || detail::IsStringMap<T>::value ||
                      JsonRecord<T> || std::is_same_v<T, detail::TimePoint>)
            out = T{};
        else
            throw JsonException("Can't assign null to an Instance of type " +
                                detail::TypeName<T>());
        return;
    }
    if constexpr (detail::IsOptional<T>::value) {
        // Read into a separate value first: if that throws, the optional keeps what it held.
        typename T::value_type value{};
        ReadValue(r, value, depth);
        out = std::move(value);
        return;
    } else {
        switch (token) {
            case JsonToken::ArrayStart:
                if constexpr (detail::IsSequence<T>::value) {
                    // Replaces instead of appending: a member that defaults to {1, 2} and meets
                    // [3] ends up as {3}.
                    out.clear();
                    for (;;) {
                        // The Read at the top moves from the opening bracket, or from the last
                        // token of the previous item, to the next item or the closing bracket. An
                        // empty array ends the loop on its first pass.
                        if (!r.Read() || r.Token() == JsonToken::ArrayEnd) break;
                        typename T::value_type item{};
                        ReadValue(r, item, depth + 1);
                        out.push_back(std::move(item));
                    }
                    return;
                } else {
                    // Importers are looked up for scalars only, so registering one does not let a
                    // type accept an array or an object.
                    throw JsonException("Type " + detail::TypeName<T>() + " can't act as an array");
                }
            case JsonToken::ObjectStart:
                if constexpr (detail::IsStringMap<T>::value) {
                    out.clear();
                    for (;;) {
                        if (!r.Read() || r.Token() == JsonToken::ObjectEnd) break;
                        // Copied before the next Read, which makes the value the current token in
                        // place of the key.
                        std::string key(r.Text());
                        r.Read();
                        typename T::mapped_type item{};
                        ReadValue(r, item, depth + 1);
                        // When a key appears twice, the later value replaces the earlier one.
                        out[key] = std::move(item);
                    }
                    return;
                } else if constexpr (JsonRecord<T>) {
                    // Unlike lists and maps, a record is not reset first: members whose key is
                    // absent keep the value they had, which is how default member initializers
                    // survive reading.
                    const JsonFields<T>& fields = FieldsOf<T>();
                    for (;;) {
                        if (!r.Read() || r.Token() == JsonToken::ObjectEnd) break;
                        // The lookup has to come before the Read below, while the current token is
                        // still the property name.
                        const auto* field = fields.Find(r.Text());
                        // An unknown key is an error unless the reader is set to skip it.
                        if (!field && !r.SkipNonMembers())
                            throw JsonException("The type " + detail::TypeName<T>() +
                                                " doesn't have the property '" +
                                                std::string(r.Text()) + "'");
                        r.Read();
                        // An unwanted value must be passed over whole. Otherwise the keys inside a
                        // nested object would be taken for keys of this record.
                        if (field)
                            field->read(out, r, depth + 1);
                        else
                            SkipValue(r);
                    }
                    return;
                } else {
                    throw JsonException("Type " + detail::TypeName<T>() +
                                        " can't act as an object");
                }
            default:
                // Tokens that start no value, such as a stray end token, also come here and end in
                // the CannotAssign exception.
                ReadScalar(r, out);
                return;
        }
    }
}

// A custom importer, else a base importer, from the JSON value type J.
template <class T, class J>
bool JsonMapper::ImportFrom(const J& in, T& out) {
    // The custom importer comes first and so overrides the conversions below. The lookup key names
    // J and T, which is what makes the two void pointers match the casts in the registered
    // closure.
    if (auto custom = FindImporter(typeid(J), typeid(T))) {
        (*custom)(&in, &out);
        return true;
    }
    constexpr bool kFromInt = std::is_same_v<J, int32_t>;
    constexpr bool kFromLong = std::is_same_v<J, int64_t>;
    if constexpr ((kFromInt || kFromLong) && std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                  !detail::kIsChar<T>) {
        // int to the other integer types; long to unsigned int and unsigned long. Values
        // outside the target's range are refused, not wrapped.
        constexpr bool kAllowed = kFromInt || (std::is_unsigned_v<T> && sizeof(T) >= 4);
        // A Long token is refused outright for int, short and other targets outside this rule,
        // whatever its value.
        if constexpr (kAllowed) {
            // in_range compares the mathematical values: 200 fits an unsigned char, 300 does not,
            // and -1 fits no unsigned type, where a plain cast would wrap it.
            if (std::in_range<T>(in)) {
                out = static_cast<T>(in);
                return true;
            }
        }
        return false;
    } else if constexpr ((kFromInt && (std::is_same_v<T, float> || std::is_same_v<T, double>)) ||
                         ((kFromLong || std::is_same_v<J, float>)&&std::is_same_v<T, double>)) {
        // Large values may round here: the int 16777217 becomes 16777216 in a float. Double to
        // float is not among these pairs, so a Double token read into a float fails unless an
        // importer is registered.
        out = static_cast<T>(in);
        return true;
    } else if constexpr (std::is_same_v<J, std::string> && detail::kIsChar<T>) {
        // Exactly one byte is needed. An empty text is refused, and so is a single character that
        // UTF-8 encodes in several bytes, such as é.
        if (in.size() != 1) return false;
        out = in[0];
        return true;
    } else if constexpr (std::is_same_v<J, std::string> && std::is_same_v<T, detail::TimePoint>) {
        auto t = detail::ParseTime(in);
        if (!t) return false;
        out = *t;
        return true;
    } else if constexpr (std::is_enum_v<T> && (kFromInt || kFromLong)) {
        // The number is not looked up among the enumerators, so the result may be a value without
        // a name; a switch over it needs a default case.
        out = static_cast<T>(in);
        return true;
    } else {
        return false;
    }
}

// A token whose type equals the target is assigned directly, without the lock and the table
// lookup, so importers registered for such a pair are not consulted. Other combinations go to
// ImportFrom, and done records whether either way succeeded.
template <class T>
void JsonMapper::ReadScalar(JsonReader& r, T& out) {
    const auto& core = r.core();
    bool done = false;
    switch (r.Token()) {
        case JsonToken::Int:
            if constexpr (detail::kIsInt32<T>)
                out = core.intValue, done = true;
            else
                done = ImportFrom<T>(core.intValue, out);
            break;
        case JsonToken::Long:
            if constexpr (detail::kIsInt64<T>)
                out = core.longValue, done = true;
            else
                done = ImportFrom<T>(core.longValue, out);
            break;
        case JsonToken::Float:
            if constexpr (std::is_same_v<T, float>)
                out = core.floatValue, done = true;
            else
                done = ImportFrom<T>(core.floatValue, out);
            break;
        case JsonToken::Double:
            // A Double token can also stand for an integer too large for int64_t. A double cannot
            // hold 18446744073709551615 exactly, the nearest being 18446744073709551616, so the
            // reader's separate unsigned value is used for the targets below.
            if constexpr (std::is_same_v<T, double>) {
                out = core.doubleValue, done = true;
            } else if constexpr (std::is_same_v<T, unsigned long> ||
                                 std::is_same_v<T, unsigned long long>) {
                // Unsigned longs above the signed range come back exactly, as they were written.
                if (core.hasUnsigned)
                    out = core.unsignedValue, done = true;
                else
                    done = ImportFrom<T>(core.doubleValue, out);
            } else {
                done = ImportFrom<T>(core.doubleValue, out);
            }
            break;
        // Importers are keyed on std::string and receive a pointer to one, so the text is copied
        // into that type before the call.
        case JsonToken::String:
            if constexpr (std::is_same_v<T, std::string>)
                out = std::string(r.Text()), done = true;
            else
                done = ImportFrom<T>(std::string(r.Text()), out);
            break;
        // There is no built-in conversion from bool: true read into an int fails unless an
        // importer from bool to int is registered.
        case JsonToken::Boolean:
            if constexpr (std::is_same_v<T, bool>)
                out = core.boolValue, done = true;
            else
                done = ImportFrom<T>(core.boolValue, out);
            break;
        default:
            break;
    }
    // The one exit for failures: no conversion found, number out of range, malformed time text, or
    // a token that is no scalar.
    if (!done) CannotAssign(r, detail::TypeName<T>());
}

}  // namespace kitbase::json

// KITBASE_JSON_FIELDS(Type, member, ...): the field table of Type, keyed by the member names.
#define KITBASE_JSON_PARENS ()
// Each level runs the one below twice and adds one rescan of its own: 1, 3, 7, 15, then 31. With
// the first scan of the argument that makes 32 scans, each expanding one member, so the macro
// handles up to 32. A longer record needs another level or a table written by hand.
#define KITBASE_JSON_EXPAND(...) KITBASE_JSON_EXPAND4(KITBASE_JSON_EXPAND4(__VA_ARGS__))
#define KITBASE_JSON_EXPAND4(...) KITBASE_JSON_EXPAND3(KITBASE_JSON_EXPAND3(__VA_ARGS__))
#define KITBASE_JSON_EXPAND3(...) KITBASE_JSON_EXPAND2(KITBASE_JSON_EXPAND2(__VA_ARGS__))
#define KITBASE_JSON_EXPAND2(...) KITBASE_JSON_EXPAND1(KITBASE_JSON_EXPAND1(__VA_ARGS__))
#define KITBASE_JSON_EXPAND1(...) __VA_ARGS__
// With no members __VA_OPT__ drops the whole body, leaving an empty table; such a record is
// written as an empty object.
#define KITBASE_JSON_FOR_EACH(Type, ...) \
    __VA_OPT__(KITBASE_JSON_EXPAND(KITBASE_JSON_FOR_EACH_STEP(Type, __VA_ARGS__)))
// Emits the Field call for the first member and leaves the rest for the next scan. __VA_OPT__ ends
// the chain once no member is left.
#define KITBASE_JSON_FOR_EACH_STEP(Type, member, ...) \
    fields.Field(#member, &Type::member);             \
    __VA_OPT__(KITBASE_JSON_FOR_EACH_AGAIN KITBASE_JSON_PARENS(Type, __VA_ARGS__))
// A macro is not expanded again within its own expansion, so the step cannot name itself. This
// indirection returns its name, and because the parentheses come from KITBASE_JSON_PARENS, the
// call only forms on the following scan.
#define KITBASE_JSON_FOR_EACH_AGAIN() KITBASE_JSON_FOR_EACH_STEP
// For (CommonInfo, coin, name) the body becomes fields.Field("coin", &CommonInfo::coin);
// fields.Field("name", &CommonInfo::name); and inline lets the header holding it be included in
// several source files. Type must not contain a comma outside parentheses, since the preprocessor
// would split it into two arguments.
#define KITBASE_JSON_FIELDS(Type, ...)                                                     \
    [[maybe_unused]] inline void JsonFieldsOf(::kitbase::json::JsonFields<Type>& fields) { \
        KITBASE_JSON_FOR_EACH(Type, __VA_ARGS__)                                           \
    }
