/*
 * Reads JSON arrays of key and value objects into ordered maps. Each public reader only picks the
 * member names and a function for the value; Read does the walking and refuses repeated keys, and
 * the nested reader calls the flat one for its inner maps.
 */
#include "json/ExtensionMethods.h"

namespace kitbase::json {

namespace {

JArray ArrayOf(std::string_view json) {
    auto parsed = JToken::Parse(json);
    // A parse without a result becomes an empty token, so AsArray decides on it as on any other
    // shape.
    return (parsed ? *parsed : JToken()).AsArray();
}

template <class V, class F>
std::map<int, V> Read(std::string_view json, const char* keyName, const char* valueName,
                      F read) {
    std::map<int, V> map;
    for (JToken entry : ArrayOf(json)) {
        int key = entry[keyName].AsInt();
        // emplace leaves an existing entry alone and reports false, so keys 1, 2, 1 throw at the
        // third entry. The value is read before the key is tested.
        if (!map.emplace(key, read(entry[valueName])).second)
            throw JsonException("An item with the same key has already been added. Key: " +
                                std::to_string(key));
    }
    return map;
}

std::vector<int> Ints(const JToken& t) {
    std::vector<int> out;
    for (JToken v : t.AsArray()) out.push_back(v.AsInt());
    return out;
}

}  // namespace

std::map<int, int> ExtensionMethods::DictFromJson_Int_Int(std::string_view json) {
    return Read<int>(json, "dict_key", "dict_value", [](const JToken& t) { return t.AsInt(); });
}

std::map<int, bool> ExtensionMethods::DictFromJson_Int_Bool(std::string_view json) {
    return Read<bool>(json, "dict_key", "dict_value", [](const JToken& t) { return t.AsBool(); });
}

std::map<int, std::string> ExtensionMethods::DictFromJson_Int_String(std::string_view json) {
    return Read<std::string>(json, "dict_key", "dict_value",
                             [](const JToken& t) { return t.AsString(); });
}

std::map<int, std::vector<int>> ExtensionMethods::DictFromJson(std::string_view json) {
    return Read<std::vector<int>>(json, "dict_key", "dict_value", Ints);
}

std::map<int, std::map<int, int>> ExtensionMethods::FromJsonDict_Dict_Int_Int(
    std::string_view json) {
    return Read<std::map<int, int>>(json, "dict_dict_key", "dict_dict_value", [](const JToken& t) {
        // The inner array goes back to text because the flat reader takes text. Inner keys must be
        // unique only within their own map.
        return DictFromJson_Int_Int(t.AsArray().ToString());
    });
}

}  // namespace kitbase::json
