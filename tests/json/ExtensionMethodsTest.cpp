/*
 * Checks the converters in ExtensionMethods for dictionaries, sets and lists by comparing exact
 * JSON text and by reading such text back. A dictionary travels as an array of two-member objects,
 * so integer keys stay JSON numbers, and the member names depend on the writer called and on the
 * map's value type. Reading needs the dict_key and dict_value form, and text of another shape ends
 * in an exception. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "json/Json.h"

namespace kj = kitbase::json;
using kj::ExtensionMethods;

// The writer takes a vector of pairs and keeps its order, 5 before 2. The reader returns a
// std::map, so that order is gone after reading and the comparison is by content.
TEST(ExtensionMethods, IntBoolMapRoundTrip) {
    std::vector<std::pair<int, bool>> inOrder = {{5, true}, {2, false}};
    std::string text = ExtensionMethods::DictToJson_Int_Bool(inOrder).ToString();
    EXPECT_EQ(text, R"([{"dict_key":5,"dict_value":true},{"dict_key":2,"dict_value":false}])");
    EXPECT_EQ(ExtensionMethods::DictFromJson_Int_Bool(text),
              (std::map<int, bool>{{5, true}, {2, false}}));
    EXPECT_TRUE(ExtensionMethods::DictFromJson_Int_Int("[]").empty());
}

TEST(ExtensionMethods, WritersAndTheirMemberNames) {
    std::map<int, int> ints{{1, 10}, {2, 20}};
    EXPECT_EQ(ExtensionMethods::ToJsonDic(ints).ToString(),
              R"([{"dict_key":1,"dict_value":10},{"dict_key":2,"dict_value":20}])");
    // The overload follows the value type: int values give gameDiff and maxLevel, bool values
    // levelId and isLocked, vectors gameDiff and levelList. Changing a map's value type therefore
    // changes the JSON names too.
    EXPECT_EQ(ExtensionMethods::ToJson(ints).ToString(),
              R"([{"gameDiff":1,"maxLevel":10},{"gameDiff":2,"maxLevel":20}])");
    EXPECT_EQ(ExtensionMethods::ToJson(std::map<int, bool>{{3, true}}).ToString(),
              R"([{"levelId":3,"isLocked":true}])");
    std::map<int, std::vector<int>> lists{{1, {4, 5}}};
    EXPECT_EQ(ExtensionMethods::ToJson(lists).ToString(), R"([{"gameDiff":1,"levelList":[4,5]}])");
    EXPECT_EQ(ExtensionMethods::DictIntToIntArr(lists).ToString(),
              R"([{"dict_key":1,"dict_value":[4,5]}])");
    // An absent string keeps its entry and is written as null, so key 2 is not lost.
    std::map<int, std::optional<std::string>> texts{{1, "a"}, {2, std::nullopt}};
    EXPECT_EQ(ExtensionMethods::DictToJson_Int_String(texts).ToString(),
              R"([{"dict_key":1,"dict_value":"a"},{"dict_key":2,"dict_value":null}])");
    std::map<int, std::map<int, int>> nested{{7, {{1, 2}}}};
    std::string nestedText = ExtensionMethods::ToJsonDict_Dict_Int_Int(nested).ToString();
    EXPECT_EQ(nestedText,
              R"([{"dict_dict_key":7,"dict_dict_value":[{"dict_key":1,"dict_value":2}]}])");
    EXPECT_EQ(ExtensionMethods::FromJsonDict_Dict_Int_Int(nestedText), nested);
    EXPECT_EQ(ExtensionMethods::DictFromJson(R"([{"dict_key":1,"dict_value":[4,5]}])"), lists);
    EXPECT_EQ(ExtensionMethods::DictFromJson_Int_String(R"([{"dict_key":1,"dict_value":"a"}])"),
              (std::map<int, std::string>{{1, "a"}}));
    EXPECT_EQ(ExtensionMethods::ToJson(std::set<std::string>{"b", "a"}).ToString(), R"(["a","b"])");
    EXPECT_EQ(ExtensionMethods::ToJson(std::set<int>{3, 1}).ToString(), "[1,3]");
    EXPECT_EQ(ExtensionMethods::ListToJson(std::vector<double>{0.5, 2}).ToString(), "[0.5,2.0]");
}

TEST(ExtensionMethods, ReadersFailOnBadShapes) {
    EXPECT_THROW(ExtensionMethods::DictFromJson_Int_Int(R"([{"dict_key":1}])"),
                 kj::JInvalidTypeException);
    EXPECT_THROW(ExtensionMethods::DictFromJson_Int_Int(R"({"dict_key":1})"),
                 kj::JInvalidTypeException);
    EXPECT_THROW(ExtensionMethods::DictFromJson_Int_Int(""), kj::JInvalidTypeException);
    EXPECT_THROW(ExtensionMethods::DictFromJson_Int_Int("[1]"), kj::JInvalidTypeException);
    EXPECT_THROW(ExtensionMethods::DictFromJson_Int_Int("[{"), kj::JsonException);
    try {
        ExtensionMethods::DictFromJson_Int_Int(
            R"([{"dict_key":1,"dict_value":1},{"dict_key":1,"dict_value":2}])");
        // Reached only if the duplicate key was accepted; without it, a reader that kept either
        // value would pass unnoticed.
        FAIL();
    } catch (const kj::JsonException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: 1");
    }
}

TEST(ExtensionMethods, SplitLists) {
    std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    auto pieces = ExtensionMethods::SplitListToList(list, 2);
    EXPECT_EQ(pieces, (std::vector<std::vector<char>>{{'a', 'b'}, {'c', 'd'}, {'e'}}));
    auto keyed = ExtensionMethods::SplitList(list, 2);
    // The key of a piece is the zero-based index of its last element: b is at 1, d at 3, and the
    // short last piece ends with e at 4.
    EXPECT_EQ(keyed,
              (std::map<int, std::vector<char>>{{1, {'a', 'b'}}, {3, {'c', 'd'}}, {4, {'e'}}}));
    EXPECT_TRUE(ExtensionMethods::SplitListToList(std::vector<int>{}, 3).empty());
    EXPECT_THROW(ExtensionMethods::SplitList(list, 0), std::invalid_argument);
}
