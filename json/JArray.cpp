/*
 * Implements the JSON array over a shared list of slots: values go in through JToken::slot() and
 * come out through FromSlot. Reads by position and RemoveAt pass through CheckIndex, while Insert
 * has a wider range of its own. Searching and removal by value rest on SlotEquals, and the parsing
 * helpers build on JToken::Parse.
 */
#include "json/JArray.h"

#include <limits>

#include "json/detail/TextFormat.h"
#include "json/detail/TokenOps.h"

namespace kitbase::json {

JArray::JArray() : JCollection(detail::Slot::Adopt(detail::ArrRep::Make(0))) {}

// Delegating to the default constructor creates the list first, so rep() can be used in the body.
JArray::JArray(std::initializer_list<JToken> items) : JArray() {
    rep()->items.reserve(items.size());
    for (const auto& item : items) Add(item);
}

int JArray::CheckIndex(long long index) const {
    const size_t n = rep()->items.size();
    // Negative values are ruled out before the cast to unsigned, which would turn them into huge
    // numbers. With 3 items, 0 to 2 pass, and -1 and 3 throw.
    if (index < 0 || static_cast<unsigned long long>(index) >= n)
        throw JIndexOutOfRangeException(index, static_cast<int>(n), Name());
    return static_cast<int>(index);
}

JToken JArray::operator[](int index) const {
    return JToken::FromSlot(rep()->items[static_cast<size_t>(CheckIndex(index))]);
}
JTokenRef JArray::operator[](int index) {
    // The range is not checked here, unlike in the const overload; the reference receives the
    // array and the index as given.
    return JTokenRef(*this, index);
}
JToken JArray::operator[](std::string_view index) const {
    // The cast selects the base class operator; without it this overload would call itself without
    // end.
    return static_cast<const JToken&>(*this)[index];
}
JTokenRef JArray::operator[](std::string_view index) {
    return JTokenRef(*this, index);
}

std::optional<JToken> JArray::First() const {
    if (rep()->items.empty()) return std::nullopt;
    return JToken::FromSlot(rep()->items.front());
}

std::optional<JToken> JArray::Last() const {
    if (rep()->items.empty()) return std::nullopt;
    return JToken::FromSlot(rep()->items.back());
}

void JArray::Add(JToken value) {
    rep()->items.push_back(value.slot());
}

void JArray::Insert(int index, JToken value) {
    auto& items = rep()->items;
    // The index may equal the size, which appends: with 3 items 0 to 3 are valid, so CheckIndex
    // would be too strict.
    if (index < 0 || static_cast<size_t>(index) > items.size())
        throw JIndexOutOfRangeException(index, static_cast<int>(items.size()), Name());
    items.insert(items.begin() + index, value.slot());
}

bool JArray::Remove(const JToken& token) {
    // Only the first equal element goes: removing 1 from [1, 2, 1] leaves [2, 1].
    int at = IndexOf(token);
    if (at < 0) return false;
    rep()->items.erase(rep()->items.begin() + at);
    return true;
}

void JArray::RemoveAt(int index) {
    CheckIndex(index);
    rep()->items.erase(rep()->items.begin() + index);
}

void JArray::Clear() {
    rep()->items.clear();
}

int JArray::IndexOf(const JToken& token) const {
    const auto& items = rep()->items;
    for (size_t i = 0; i < items.size(); ++i)
        if (detail::SlotEquals(items[i], token.slot())) return static_cast<int>(i);
    return -1;
}

void JArray::CopyTo(std::vector<JToken>& array, int start) const {
    if (start < 0) throw JIndexOutOfRangeException(start, Count(), Name());
    const auto& items = rep()->items;
    // The target grows when needed but is never cut. Copying 3 items to start 1 of a 2-entry
    // vector makes it 4 long and keeps entry 0.
    if (array.size() < static_cast<size_t>(start) + items.size())
        array.resize(static_cast<size_t>(start) + items.size());
    for (size_t i = 0; i < items.size(); ++i)
        array[static_cast<size_t>(start) + i] = JToken::FromSlot(items[i]);
}

int JArray::Count() const {
    return static_cast<int>(rep()->items.size());
}

JArray JArray::Copy() const {
    return JArray(detail::CopySlot(slot_, 1));
}

JArray& JArray::Merge(const JArray& source) {
    detail::MergeArrays(rep(), source.rep(), 1);
    return *this;
}

std::optional<JArray> JArray::Parse(std::string_view text) {
    auto t = JToken::Parse(text);
    // Valid JSON of another kind gives nullopt, while a JsonException from the parse passes on to
    // the caller.
    if (!t || !t->IsArray()) return std::nullopt;
    return JArray(t->slot());
}

JArray JArray::OptParse(std::string_view text) {
    return OptParse(text, JArray());
}

JArray JArray::OptParse(std::string_view text, JArray def) {
    // Both ways Parse can fail, nullopt and JsonException, end in the default; other exceptions
    // still pass through.
    try {
        auto a = Parse(text);
        return a ? *a : def;
    } catch (const JsonException&) {
        return def;
    }
}

}  // namespace kitbase::json
