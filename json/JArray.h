#pragma once
// JArray: an ordered list of tokens. A handle: copies share the array, `Copy` is deep.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "json/JCollection.h"

namespace kitbase::json {

class JArray : public JCollection {
  public:
    JArray();  // a new empty array
    JArray(std::initializer_list<JToken> items);
    template <detail::TokenSequence R>
    requires(!std::is_base_of_v<JToken, R>) explicit JArray(const R& items) : JArray() {
        AddRange(items);
    }
    JArray(const JArray&) = default;
    JArray& operator=(const JArray&) = default;

    JToken operator[](int index) const;  // fails with JIndexOutOfRangeException
    JTokenRef operator[](int index);
    JToken operator[](std::string_view index) const;  // the text read as an integer index
    JTokenRef operator[](std::string_view index);

    std::optional<JToken> First() const;  // nullopt when empty
    std::optional<JToken> Last() const;
    void Add(JToken value);
    template <class R>
    void AddRange(const R& items) {
        for (const auto& item : items) Add(JToken::Create(item));
    }
    void Insert(int index, JToken value);
    bool Remove(const JToken& token);  // first equal token
    void RemoveAt(int index);
    void Clear();
    int IndexOf(const JToken& token) const;
    bool Contains(const JToken& token) const { return IndexOf(token) >= 0; }
    void CopyTo(std::vector<JToken>& array, int start) const;
    int Count() const;
    bool IsReadOnly() const { return false; }

    template <class R, class F>
    static JArray From(const R& items, F convert) {
        JArray a;
        for (const auto& item : items) a.Add(JToken(convert(item)));
        return a;
    }

    JArray Copy() const;
    JArray& Merge(const JArray& source);  // element by element; returns *this

    static std::optional<JArray> Parse(std::string_view text);  // nullopt when not an array
    static JArray OptParse(std::string_view text);              // a new empty array on failure
    static JArray OptParse(std::string_view text, JArray def);

    detail::ArrRep* rep() const { return slot_.arr(); }

  private:
    explicit JArray(detail::Slot slot) : JCollection(std::move(slot)) {}
    int CheckIndex(long long index) const;
    friend class JToken;
};

}  // namespace kitbase::json
