/*
 * Implements the handle for JSON objects over a shared ObjRep, whose member list holds both the
 * order and the keys. Each operation acts on rep(), directly or through the TokenOps helpers, so a
 * change made through one handle shows in the others that share it. Parsing is left to JToken, and
 * its result is then narrowed to an object.
 */
#include "json/JObject.h"

#include "json/detail/TokenOps.h"

namespace kitbase::json {

JObject::JObject() : JCollection(detail::Slot::Adopt(new detail::ObjRep)) {}

JObject::JObject(std::initializer_list<std::pair<std::string_view, JToken>> members) : JObject() {
    for (const auto& [key, value] : members) Add(key, value);
}

JToken JObject::operator[](std::string_view key) const {
    return detail::MemberOf(rep(), key);
}
JTokenRef JObject::operator[](std::string_view key) {
    return JTokenRef(*this, key);
}
JToken JObject::operator[](int index) const {
    return (*this)[std::string_view(std::to_string(index))];
}
// The temporary text can be dropped at once because JTokenRef keeps its own copy as key_; obj[7]
// addresses key "7".
JTokenRef JObject::operator[](int index) {
    return JTokenRef(*this, std::to_string(index));
}

void JObject::Add(std::string_view name, JToken value) {
    detail::SetMember(rep(), name, std::move(value));
}

bool JObject::Remove(std::string_view name) {
    return rep()->Remove(name);
}
void JObject::Clear() {
    rep()->Clear();
}
int JObject::Count() const {
    return static_cast<int>(rep()->members.size());
}

// The keys are copied out, so the object may be changed while the caller walks the list.
std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(rep()->members.size());
    for (const auto& m : rep()->members) keys.push_back(m.key);
    return keys;
}

JObject JObject::Copy() const {
    return JObject(detail::CopySlot(slot_, 1));
}

JObject& JObject::Merge(const JObject& source) {
    detail::MergeObjects(rep(), source.rep(), 1);
    return *this;
}

// An array gives nullopt, but a JsonException from JToken::Parse passes through to the caller.
std::optional<JObject> JObject::Parse(std::string_view text) {
    auto t = JToken::Parse(text);
    if (!t || !t->IsObject()) return std::nullopt;
    return JObject(t->slot());
}

JObject JObject::OptParse(std::string_view text) {
    return OptParse(text, JObject());
}

JObject JObject::OptParse(std::string_view text, JObject def) {
    try {
        auto o = Parse(text);
        return o ? *o : def;
    } catch (const JsonException&) {
        return def;
    }
}

}  // namespace kitbase::json
