/*
 * Carries out lookups, typed reads, writes, copying, parsing and printing for JSON tokens. Most of
 * it turns on the kind of the token's slot: file-local helpers convert a slot to a number or text,
 * or give an empty optional, and the As, Get and Opt readers differ in what they make of that
 * empty result. Lookups build new tokens through FromSlot, while Set and JTokenRef store into the
 * collection shared with the parent handle. Parsing runs a reader through BuildTree, and printing
 * hands the slot to TreeWriter.
 */
#include "json/JToken.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "json/JArray.h"
#include "json/JObject.h"
#include "json/JsonReader.h"
#include "json/JsonWriter.h"
#include "json/detail/TextFormat.h"
#include "json/detail/TokenOps.h"
#include "json/detail/TreeBuilder.h"
#include "json/detail/TreeWriter.h"

namespace kitbase::json {

using detail::Kind;
using detail::Slot;

namespace detail {

// __cxa_demangle returns a malloc'ed buffer, hence the free deleter. Under the Itanium ABI the raw
// name of int is "i" and comes out as "int"; if demangling fails, the raw name is returned.
std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace detail

namespace {

// Truncation toward zero that saturates at the type's limits; NaN gives 0.
template <class I>
I Truncate(double d) {
    // NaN fails both limit tests below, so without this line it would reach the cast, which is
    // undefined for it.
    if (std::isnan(d)) return 0;
    // For int64_t the maximum, 2^63 - 1, has no exact double and kMax becomes 2^63. The test must
    // therefore be >=, since with > the value 2^63 would reach the cast and overflow. For int32_t
    // both limits are exact: 3e9 gives 2147483647 and -2.7 gives -2.
    constexpr double kMax = static_cast<double>(std::numeric_limits<I>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<I>::min());
    if (d >= kMax) return std::numeric_limits<I>::max();
    if (d <= kMin) return std::numeric_limits<I>::min();
    return static_cast<I>(d);
}

// Casting a double far outside the float range is undefined in C++, so such values are settled by
// hand. The largest float is 2^128 - 2^104 and half a step above it is 2^103 more: from there on
// the result is infinite, and below that it is the largest float. NaN fails both range tests and
// takes the plain cast.
float Narrow(double d) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (d > kMax || d < -kMax) {
        // Beyond the largest float after rounding: an infinity, as the float conversion gives.
        if (std::abs(d) >= static_cast<double>(kMax) + std::ldexp(1.0, 103))
            return d > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
        return d > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    }
    return static_cast<float>(d);
}

bool IsNumberKind(Kind k) {
    return k == Kind::Int || k == Kind::Long || k == Kind::Float || k == Kind::Double;
}

// The default branch reads a double, so callers must check IsNumberKind first, as DoubleOf does. A
// Long beyond 2^53 may lose its low bits: 9007199254740993 becomes 9007199254740992.
double NumberOf(const Slot& s) {
    switch (s.kind()) {
        case Kind::Int:
            return s.i();
        case Kind::Long:
            return static_cast<double>(s.l());
        case Kind::Float:
            return s.f();
        default:
            return s.d();
    }
}

std::optional<int32_t> IntOf(const Slot& s) {
    switch (s.kind()) {
        case Kind::Int:
            return s.i();
        case Kind::Long:
            // A Long keeps its low 32 bits instead of saturating: 4294967297 gives 1, while the
            // same number held as a Double gives 2147483647.
            return static_cast<int32_t>(static_cast<uint32_t>(s.l()));
        case Kind::Float:
            return Truncate<int32_t>(s.f());
        case Kind::Double:
            return Truncate<int32_t>(s.d());
        default:
            return std::nullopt;
    }
}

std::optional<int64_t> LongOf(const Slot& s) {
    switch (s.kind()) {
        case Kind::Int:
            return s.i();
        case Kind::Long:
            return s.l();
        case Kind::Float:
            return Truncate<int64_t>(s.f());
        case Kind::Double:
            return Truncate<int64_t>(s.d());
        default:
            return std::nullopt;
    }
}

std::optional<float> FloatOf(const Slot& s) {
    switch (s.kind()) {
        case Kind::Int:
            return static_cast<float>(s.i());
        case Kind::Long:
            return static_cast<float>(s.l());
        case Kind::Float:
            return s.f();
        case Kind::Double:
            return Narrow(s.d());
        default:
            return std::nullopt;
    }
}

std::optional<double> DoubleOf(const Slot& s) {
    if (!IsNumberKind(s.kind())) return std::nullopt;
    return NumberOf(s);
}

std::optional<PlainValue> PlainOf(const Slot& s) {
    switch (s.kind()) {
        case Kind::Bool:
            return PlainValue(s.b());
        case Kind::Int:
            return PlainValue(s.i());
        case Kind::Long:
            return PlainValue(s.l());
        case Kind::Float:
            return PlainValue(s.f());
        case Kind::Double:
            return PlainValue(s.d());
        case Kind::String:
            return PlainValue(std::string(s.str()));
        default:
            return std::nullopt;
    }
}

// The plain text of a value token, as OptString and ToString give it.
std::optional<std::string> PlainText(const Slot& s) {
    std::string out;
    switch (s.kind()) {
        case Kind::Bool:
            // Capitalised, unlike the literals true and false of JSON, so this text is not meant
            // for a JSON document.
            return std::string(s.b() ? "True" : "False");
        case Kind::Int:
            detail::AppendInt(out, s.i());
            return out;
        case Kind::Long:
            detail::AppendInt(out, s.l());
            return out;
        case Kind::Float:
            detail::AppendFloat(out, s.f(), false);
            return out;
        case Kind::Double:
            detail::AppendDouble(out, s.d(), false);
            return out;
        case Kind::String:
            return std::string(s.str());
        default:
            return std::nullopt;
    }
}

// The int limits passed to the reader are what make the narrowing cast below lossless.
std::optional<int> IndexText(std::string_view key) {
    auto v = detail::ReadIntegerText(key, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max());
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace

// ---------------------------------------------------------------- kind and name

JType JToken::Type() const {
    // The four numeric kinds fold into one public type, so code that must tell an Int from a
    // Double has to look at kind().
    switch (kind()) {
        case Kind::None:
            return JType::None;
        case Kind::Null:
            return JType::Null;
        case Kind::Bool:
            return JType::Bool;
        case Kind::Int:
        case Kind::Long:
        case Kind::Float:
        case Kind::Double:
            return JType::Number;
        case Kind::String:
            return JType::String;
        case Kind::Object:
            return JType::Object;
        case Kind::Array:
            return JType::Array;
    }
    return JType::None;
}

// None and Null are not values here, though ToString gives text for both.
bool JToken::IsValue() const {
    detail::Kind k = kind();
    return k == Kind::Bool || k == Kind::String || IsNumberKind(k);
}

// The reference points into the shared node for a collection and into this handle for anything
// else, so in the second case it must not outlive the handle.
const std::string& JToken::Name() const {
    return slot_.IsCollection() ? slot_.node()->name : name_;
}

// Renaming a collection shows in every handle that shares its node; renaming a value touches this
// handle alone.
void JToken::SetName(std::string_view name) {
    if (slot_.IsCollection())
        slot_.node()->name.assign(name);
    else
        name_.assign(name);
}

// Declared noreturn, which is why callers with a result can end on this call without a return
// statement.
void JToken::Fail(std::string_view op) const {
    throw JInvalidTypeException::Operation(op, Type(), Name());
}

// The name is used for non-collections only. A collection keeps the name in its node, so reading
// it under another key does not rename it for its other holders.
JToken JToken::FromSlot(Slot slot, std::string_view name) {
    JToken t;
    t.slot_ = std::move(slot);
    if (!t.slot_.IsCollection()) t.name_.assign(name);
    return t;
}

// Lets the Create template build arrays in a header where JArray is only forward declared. Slicing
// to JToken loses nothing, as JArray adds no fields.
JToken JToken::NewArrayToken() {
    return JArray();
}

// The token must already be an array, since the kind is not checked. Only the slot is stored, so
// the name of a value item is dropped.
void JToken::AppendToArray(JToken& array, JToken item) {
    array.slot_.arr()->items.push_back(item.slot_);
}

// ---------------------------------------------------------------- indexers and paths

JToken JToken::operator[](std::string_view key) const {
    // On an array the key must read as an integer: "2" fetches element 2, and "x" fails as an
    // invalid operation, not as a bad index.
    if (kind() == Kind::Object) return detail::MemberOf(slot_.obj(), key);
    if (kind() == Kind::Array) {
        auto index = IndexText(key);
        if (!index) Fail("Get[string]");
        return (*this)[*index];
    }
    Fail("Get[string]");
}

// On an object, index 7 looks up key "7". Arrays are strict: a negative index, or one equal to the
// size, throws.
JToken JToken::operator[](int index) const {
    if (kind() == Kind::Object) return (*this)[std::string_view(std::to_string(index))];
    if (kind() == Kind::Array) {
        const auto& items = slot_.arr()->items;
        if (index < 0 || static_cast<size_t>(index) >= items.size())
            throw JIndexOutOfRangeException(index, static_cast<int>(items.size()), Name());
        return FromSlot(items[static_cast<size_t>(index)]);
    }
    Fail("Get[int]");
}

// The handle copied into the reference shares the collection, so a later assignment reaches this
// token's own data.
JTokenRef JToken::operator[](std::string_view key) {
    return JTokenRef(*this, key);
}
JTokenRef JToken::operator[](int index) {
    return JTokenRef(*this, index);
}

void JToken::Set(std::string_view key, JToken value) {
    if (kind() == Kind::Object) return detail::SetMember(slot_.obj(), key, std::move(value));
    if (kind() == Kind::Array) {
        auto index = IndexText(key);
        if (!index) Fail("Set[string]");
        return Set(*index, std::move(value));
    }
    Fail("Set[string]");
}

// An array element can be replaced but not appended: with three elements, index 3 throws. Only the
// slot is stored, so the name of a plain value is lost.
void JToken::Set(int index, JToken value) {
    if (kind() == Kind::Object)
        return Set(std::string_view(std::to_string(index)), std::move(value));
    if (kind() == Kind::Array) {
        auto& items = slot_.arr()->items;
        if (index < 0 || static_cast<size_t>(index) >= items.size())
            throw JIndexOutOfRangeException(index, static_cast<int>(items.size()), Name());
        items[static_cast<size_t>(index)] = std::move(value.slot_);
        return;
    }
    Fail("Set[int]");
}

// Unlike the indexers, a path walk does not throw on a bad array step. For {"a":[5,6]}, "a.1"
// first moves to the array and then to 6, while "a.9" ends in a none token named "9". Dots always
// split, so a key that contains one can't be reached this way.
JToken JToken::Get(std::string_view path) const {
    if (!slot_.IsCollection()) return JNoneNamed(path);
    JToken current = *this;
    for (;;) {
        size_t dot = path.find('.');
        std::string_view segment = path.substr(0, dot);
        if (!current.slot_.IsCollection()) return JNoneNamed(segment);
        if (current.kind() == Kind::Object) {
            current = detail::MemberOf(current.slot_.obj(), segment);
        } else {
            // A step through an array that does not resolve reads as missing, like any other.
            const auto& items = current.slot_.arr()->items;
            auto index = IndexText(segment);
            if (index && *index >= 0 && static_cast<size_t>(*index) < items.size())
                current = FromSlot(items[static_cast<size_t>(*index)]);
            else
                current = JNoneNamed(segment);
        }
        // Without a dot the segment was the last one. A trailing dot leaves an empty path, which
        // is looked up as one more segment.
        if (dot == std::string_view::npos) return current;
        path.remove_prefix(dot + 1);
    }
}

JToken JToken::JNoneNamed(std::string_view name) {
    return FromSlot(Slot(), name);
}

int JToken::Count() const {
    if (kind() == Kind::Object) return static_cast<int>(slot_.obj()->members.size());
    if (kind() == Kind::Array) return static_cast<int>(slot_.arr()->items.size());
    Fail("Count");
}

// ---------------------------------------------------------------- readers

PlainValue JToken::AsValue() const {
    // None, null and collections have no plain value and fail here; GetValue returns nullopt for
    // them and OptValue its default.
    auto v = PlainOf(slot_);
    if (!v) Fail("AsValue");
    return std::move(*v);
}
bool JToken::AsBool() const {
    if (kind() != Kind::Bool) Fail("AsBool");
    return slot_.b();
}
// Any numeric kind is accepted and converted, so a Double 3.9 gives 3. A string such as "12"
// fails; of the reader families, only Opt reads numbers from text.
int32_t JToken::AsInt() const {
    auto v = IntOf(slot_);
    if (!v) Fail("AsInt");
    return *v;
}
int64_t JToken::AsLong() const {
    auto v = LongOf(slot_);
    if (!v) Fail("AsLong");
    return *v;
}
float JToken::AsFloat() const {
    auto v = FloatOf(slot_);
    if (!v) Fail("AsFloat");
    return *v;
}
double JToken::AsDouble() const {
    auto v = DoubleOf(slot_);
    if (!v) Fail("AsDouble");
    return *v;
}
std::string JToken::AsString() const {
    if (kind() != Kind::String) Fail("AsString");
    return std::string(slot_.str());
}
// The result shares the node and is no deep copy, so edits through it change this token's
// collection. The name comes along because it lives in the node.
JCollection JToken::AsCollection() const {
    if (!slot_.IsCollection()) Fail("AsCollection");
    return JCollection(slot_);
}
JArray JToken::AsArray() const {
    if (kind() != Kind::Array) Fail("AsArray");
    return JArray(slot_);
}
JObject JToken::AsObject() const {
    if (kind() != Kind::Object) Fail("AsObject");
    return JObject(slot_);
}

std::optional<PlainValue> JToken::GetValue() const {
    return PlainOf(slot_);
}
std::optional<bool> JToken::GetBool() const {
    if (kind() != Kind::Bool) return std::nullopt;
    return slot_.b();
}
std::optional<int32_t> JToken::GetInt() const {
    return IntOf(slot_);
}
std::optional<int64_t> JToken::GetLong() const {
    return LongOf(slot_);
}
std::optional<float> JToken::GetFloat() const {
    return FloatOf(slot_);
}
std::optional<double> JToken::GetDouble() const {
    return DoubleOf(slot_);
}
// Numbers and bools are not turned into text here; OptString does that.
std::optional<std::string> JToken::GetString() const {
    if (kind() != Kind::String) return std::nullopt;
    return std::string(slot_.str());
}
std::optional<JCollection> JToken::GetCollection() const {
    if (!slot_.IsCollection()) return std::nullopt;
    return JCollection(slot_);
}
std::optional<JArray> JToken::GetArray() const {
    if (kind() != Kind::Array) return std::nullopt;
    return JArray(slot_);
}
std::optional<JObject> JToken::GetObject() const {
    if (kind() != Kind::Object) return std::nullopt;
    return JObject(slot_);
}

PlainValue JToken::OptValue(PlainValue def) const {
    auto v = PlainOf(slot_);
    return v ? std::move(*v) : std::move(def);
}
// Text is tried as a bool, but a number gives the default, even 0 or 1.
bool JToken::OptBool(bool def) const {
    if (kind() == Kind::Bool) return slot_.b();
    if (kind() == Kind::String) return detail::ReadBoolText(slot_.str()).value_or(def);
    return def;
}
// The default covers unreadable text and non-numeric kinds, not numbers that are too large: a Long
// still wraps and a Double saturates, as in IntOf.
int32_t JToken::OptInt(int32_t def) const {
    if (kind() == Kind::String) {
        auto v = detail::ReadIntegerText(slot_.str(), std::numeric_limits<int32_t>::min(),
                                         std::numeric_limits<int32_t>::max());
        return v ? static_cast<int32_t>(*v) : def;
    }
    return IntOf(slot_).value_or(def);
}
int64_t JToken::OptLong(int64_t def) const {
    if (kind() == Kind::String) {
        return detail::ReadIntegerText(slot_.str(), std::numeric_limits<int64_t>::min(),
                                       std::numeric_limits<int64_t>::max())
            .value_or(def);
    }
    return LongOf(slot_).value_or(def);
}
float JToken::OptFloat(float def) const {
    if (kind() == Kind::String) {
        auto v = detail::ReadNumberText(slot_.str(), true);
        return v ? static_cast<float>(*v) : def;
    }
    return FloatOf(slot_).value_or(def);
}
double JToken::OptDouble(double def) const {
    if (kind() == Kind::String) return detail::ReadNumberText(slot_.str(), false).value_or(def);
    return DoubleOf(slot_).value_or(def);
}
// Numbers and bools come back as text, so an Int 5 gives "5". Null, none and collections give the
// default.
std::string JToken::OptString(std::string_view def) const {
    auto v = PlainText(slot_);
    return v ? std::move(*v) : std::string(def);
}
std::string JToken::OptString() const {
    return OptString(std::string_view());
}

// The default is returned as a handle, so the caller may end up sharing its collection with other
// holders.
JCollection JToken::OptCollection(const JCollection& def) const {
    return slot_.IsCollection() ? JCollection(slot_) : def;
}
JArray JToken::OptArray(const JArray& def) const {
    return kind() == Kind::Array ? JArray(slot_) : def;
}
JObject JToken::OptObject(const JObject& def) const {
    return kind() == Kind::Object ? JObject(slot_) : def;
}
JCollection JToken::OptCollection() const {
    return slot_.IsCollection() ? JCollection(slot_) : JCollection(JArray().slot_);
}
JArray JToken::OptArray() const {
    return kind() == Kind::Array ? JArray(slot_) : JArray();
}
JObject JToken::OptObject() const {
    return kind() == Kind::Object ? JObject(slot_) : JObject();
}

// ---------------------------------------------------------------- copy and equality

JToken JToken::Copy() const {
    // No name is passed on, so a copied value token starts unnamed.
    return FromSlot(detail::CopySlot(slot_, 1));
}

// Only the slots are compared, so the name held in a value handle plays no part. Hash must leave
// it out as well, or equal tokens could land in different buckets of a hash container.
bool JToken::Equals(const JToken& other) const {
    return detail::SlotEquals(slot_, other.slot_);
}

size_t JToken::Hash() const {
    return detail::SlotHash(slot_);
}

// ---------------------------------------------------------------- text

std::string JToken::ToString() const {
    // Values return before any writer is made, so a string comes out bare and does not parse back
    // as JSON. Null and none both read "null".
    if (!slot_.IsCollection()) return PlainText(slot_).value_or("null");
    std::string out;
    JsonWriter writer(out);
    detail::TreeWriter::Write(writer, slot_);
    return out;
}

// There is no plain-text branch for values as in ToString: the slot goes to the writer whatever
// its kind.
std::string JToken::ToFormatString() const {
    std::string out;
    JsonWriter writer(out);
    writer.SetPrettyPrint(true);
    detail::TreeWriter::Write(writer, slot_);
    return out;
}

void JToken::Write(JsonWriter& writer) const {
    detail::TreeWriter::Write(writer, slot_);
}

// The first token is read here because BuildTree expects its starting token to be read already. A
// JsonException raised on the way is left to the caller.
std::optional<JToken> JToken::Parse(std::string_view text) {
    detail::ReaderCore reader;
    reader.Reset(text.data(), text.data() + text.size());
    JsonToken first = reader.Next();
    if (first == JsonToken::None) return std::nullopt;
    JsonToken last;
    Slot root = detail::BuildTree(reader, first, last);
    if (root.kind() == Kind::None) return std::nullopt;
    return FromSlot(std::move(root));
}

std::optional<JToken> JToken::OptParse(std::string_view text, std::optional<JToken> def) {
    try {
        return Parse(text);
    } catch (const JsonException&) {
        return def;
    }
}

// Builds from the token the reader currently stands on, without advancing first, so it can be
// called in the middle of a stream.
std::optional<JToken> JToken::ParseToken(JsonReader& reader) {
    JsonToken last;
    Slot value = detail::BuildTree(reader.core_, reader.token_, last);
    // The builder moved the core directly. Storing its last token keeps the reader's current token
    // in step with the core; otherwise it would still report the one the value began with.
    reader.token_ = last;
    if (value.kind() == Kind::None) return std::nullopt;
    return FromSlot(std::move(value));
}

// ---------------------------------------------------------------- JTokenRef

JTokenRef::JTokenRef(JToken parent, std::string_view key)
    : JToken(static_cast<const JToken&>(parent)[key]), parent_(std::move(parent)), key_(key) {}

// The const cast selects the indexer that returns a plain token; the non-const one would construct
// another JTokenRef and recurse without end. The base is initialised before parent_, so the lookup
// happens before the move. An array index out of range throws here, before any assignment can run.
JTokenRef::JTokenRef(JToken parent, int index)
    : JToken(static_cast<const JToken&>(parent)[index]),
      parent_(std::move(parent)),
      index_(index),
      byIndex_(true) {}

// Stores into the parent first, then reads the entry back, so this reference shows what was
// stored. The explicit JToken::operator= updates only the base part and avoids calling this
// operator again.
JTokenRef& JTokenRef::operator=(const JToken& value) {
    if (byIndex_) {
        parent_.Set(index_, value);
        JToken::operator=(static_cast<const JToken&>(parent_)[index_]);
    } else {
        parent_.Set(key_, value);
        JToken::operator=(static_cast<const JToken&>(parent_)[key_]);
    }
    return *this;
}

// ---------------------------------------------------------------- JCollection

JToken JCollection::Iterator::operator*() const {
    // The iterator holds a pointer to the collection's slot, so that handle must outlive it. The
    // key names a value member; a nested collection reports the name in its own node.
    if (owner_->kind() == Kind::Object) {
        const auto& m = owner_->obj()->members[at_];
        return JToken::FromSlot(m.value, m.key);
    }
    return JToken::FromSlot(owner_->arr()->items[at_]);
}

// The size is read afresh on each test, so elements appended during a loop are visited too. end()
// starts at the largest size_t, which is past any size, and two finished iterators compare equal
// whatever their positions.
bool JCollection::Iterator::Done() const {
    size_t n = owner_->kind() == Kind::Object ? owner_->obj()->members.size()
                                              : owner_->arr()->items.size();
    return at_ >= n;
}

int JCollection::Count() const {
    return JToken::Count();
}

}  // namespace kitbase::json
