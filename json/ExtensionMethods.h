#pragma once
// ExtensionMethods: integer-keyed maps and small lists stored as JSON arrays of objects with
// fixed member names, and read back. Writers take any container of (key, value) pairs and
// keep its order (a std::map writes its keys ascending). Readers parse the text and fail
// (JsonException) on text of another shape or on a key given twice.

#include <concepts>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "json/JArray.h"
#include "json/JObject.h"

namespace kitbase::json {

namespace detail {
template <class M, class V>
concept IntKeyedOf = requires(const M& m) {
    { std::begin(m)->first } -> std::convertible_to<int>;
    requires std::same_as<std::decay_t<decltype(std::begin(m)->second)>, V>;
};
template <class M>
concept IntKeyedOfInts = requires(const M& m) {
    { std::begin(m)->first } -> std::convertible_to<int>;
    { *std::begin(std::begin(m)->second) } -> std::convertible_to<int>;
};
template <class S, class V>
concept RangeOf = requires(const S& s) {
    requires std::same_as<std::decay_t<decltype(*std::begin(s))>, V>;
};
}  // namespace detail

class ExtensionMethods {
  public:
    // [{"dict_key": k, "dict_value": v}, ...]
    template <detail::IntKeyedOf<int> M>
    static JArray DictToJson_Int_Int(const M& map) {
        return Pairs(map, "dict_key", "dict_value", [](int v) { return JToken(v); });
    }
    template <detail::IntKeyedOf<int> M>
    static JArray ToJsonDic(const M& map) {
        return DictToJson_Int_Int(map);
    }
    template <detail::IntKeyedOf<bool> M>
    static JArray DictToJson_Int_Bool(const M& map) {
        return Pairs(map, "dict_key", "dict_value", [](bool v) { return JToken(v); });
    }
    // Values are strings, or optional strings whose empty state writes null.
    template <class M>
    requires detail::IntKeyedOf<M, std::string> || detail::IntKeyedOf<M, std::optional<std::string>>
    static JArray DictToJson_Int_String(const M& map) {
        return Pairs(map, "dict_key", "dict_value", [](const auto& v) { return JToken(v); });
    }
    template <detail::IntKeyedOfInts M>
    static JArray DictIntToIntArr(const M& map) {
        return Pairs(map, "dict_key", "dict_value", [](const auto& v) { return IntArray(v); });
    }
    // [{"dict_dict_key": k, "dict_dict_value": <inner map as DictToJson_Int_Int>}, ...]
    template <class M>
    static JArray ToJsonDict_Dict_Int_Int(const M& map) {
        return Pairs(map, "dict_dict_key", "dict_dict_value",
                     [](const auto& inner) { return DictToJson_Int_Int(inner); });
    }

    // [{"levelId": k, "isLocked": v}, ...]
    template <detail::IntKeyedOf<bool> M>
    static JArray ToJson(const M& map) {
        return Pairs(map, "levelId", "isLocked", [](bool v) { return JToken(v); });
    }
    // [{"gameDiff": k, "maxLevel": v}, ...]
    template <detail::IntKeyedOf<int> M>
    static JArray ToJson(const M& map) {
        return Pairs(map, "gameDiff", "maxLevel", [](int v) { return JToken(v); });
    }
    // [{"gameDiff": k, "levelList": [ints]}, ...]
    template <detail::IntKeyedOfInts M>
    static JArray ToJson(const M& map) {
        return Pairs(map, "gameDiff", "levelList", [](const auto& v) { return IntArray(v); });
    }
    // A set of strings or of ints: the array of its elements.
    template <class S>
    requires detail::RangeOf<S, std::string> || detail::RangeOf<S, int>
    static JArray ToJson(const S& set) {
        JArray a;
        for (const auto& v : set) a.Add(JToken(v));
        return a;
    }
    // The list's elements through JToken::Create.
    template <class L>
    static JArray ListToJson(const L& list) {
        JArray a;
        for (const auto& v : list) a.Add(JToken::Create(v));
        return a;
    }

    static std::map<int, int> DictFromJson_Int_Int(std::string_view json);
    static std::map<int, bool> DictFromJson_Int_Bool(std::string_view json);
    static std::map<int, std::string> DictFromJson_Int_String(std::string_view json);
    static std::map<int, std::vector<int>> DictFromJson(std::string_view json);
    static std::map<int, std::map<int, int>> FromJsonDict_Dict_Int_Int(std::string_view json);

    // Consecutive pieces of n elements; the last may be shorter. n must be positive.
    template <class T>
    static std::vector<std::vector<T>> SplitListToList(const std::vector<T>& list, int n) {
        CheckPieceSize(n);
        std::vector<std::vector<T>> pieces;
        for (size_t at = 0; at < list.size(); at += static_cast<size_t>(n)) {
            size_t stop = std::min(list.size(), at + static_cast<size_t>(n));
            pieces.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(at),
                                list.begin() + static_cast<std::ptrdiff_t>(stop));
        }
        return pieces;
    }
    // The same pieces, keyed by the source index of each piece's last element.
    template <class T>
    static std::map<int, std::vector<T>> SplitList(const std::vector<T>& list, int n) {
        std::map<int, std::vector<T>> pieces;
        int last = -1;
        for (auto& piece : SplitListToList(list, n)) {
            last += static_cast<int>(piece.size());
            pieces.emplace(last, std::move(piece));
        }
        return pieces;
    }

  private:
    template <class M, class F>
    static JArray Pairs(const M& map, const char* keyName, const char* valueName, F value) {
        JArray a;
        for (const auto& [k, v] : map)
            a.Add(JObject{{keyName, static_cast<int>(k)}, {valueName, value(v)}});
        return a;
    }
    template <class L>
    static JArray IntArray(const L& list) {
        JArray a;
        for (int v : list) a.Add(v);
        return a;
    }
    static void CheckPieceSize(int n) {
        if (n <= 0) throw std::invalid_argument("piece size must be positive");
    }
};

}  // namespace kitbase::json
