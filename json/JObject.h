#pragma once
// JObject: members in insertion order; replacing a member keeps its place. A handle: copies
// share the object, `Copy` is deep. Each member's key belongs to the object, so one token may
// be stored under several keys or in several objects without renaming anything.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/IToJson.h"
#include "json/JCollection.h"

namespace kitbase::json {

class JObject : public JCollection, public IToJson {
  public:
    JObject();  // a new empty object
    JObject(std::initializer_list<std::pair<std::string_view, JToken>> members);
    JObject(const JObject&) = default;
    JObject& operator=(const JObject&) = default;

    JToken operator[](std::string_view key) const;  // the member, or a none token named `key`
    JTokenRef operator[](std::string_view key);
    JToken operator[](int index) const;  // the index's decimal text is the key
    JTokenRef operator[](int index);
    void Add(std::string_view name, JToken value);  // same as obj[name] = value
    bool Remove(std::string_view name);
    void Clear();
    int Count() const;
    std::vector<std::string> Keys() const;

    JObject ToJson() const override { return *this; }
    JObject Copy() const;
    JObject& Merge(const JObject& source);  // recursive; the source wins; returns *this

    static std::optional<JObject> Parse(std::string_view text);  // nullopt when not an object
    static JObject OptParse(std::string_view text);              // a new empty object on failure
    static JObject OptParse(std::string_view text, JObject def);

    detail::ObjRep* rep() const { return slot_.obj(); }

  private:
    explicit JObject(detail::Slot slot) : JCollection(std::move(slot)) {}
    friend class JToken;
};

}  // namespace kitbase::json
