/*
 * Pins down how JToken, JObject and JArray read, store, compare, merge and copy values. The As
 * readers throw when the token has the wrong kind, the Opt readers return a fallback, and the Get
 * readers return an empty optional. Objects and arrays are shared handles: assigning one shares
 * its content, while Copy and Merge duplicate it. Failures pass through Message and are mostly
 * compared with text from TypeError, so the wording of the errors is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <vector>

#include "json/Json.h"

namespace kj = kitbase::json;
using kj::JArray;
using kj::JObject;
using kj::JToken;

namespace {

// Turns the outcome of a call into text, so that success and failure can both be compared as
// strings. Only JsonException is caught; another exception type leaves the helper and fails the
// test.
template <class F>
std::string Message(F f) {
    try {
        f();
    } catch (const kj::JsonException& e) {
        return e.what();
    }
    return "(no error)";
}

// Builds the full expected message: AsInt, Null and n give: Try to do AsInt() on Null token!
// (name="n"). A token that was never stored under a key has an empty name.
std::string TypeError(const char* op, const char* type, const char* name) {
    return std::string("Try to do ") + op + "() on " + type + " token! (name=\"" + name + "\")";
}

enum class Color { Red = 0, Green = 1, Blue = 2 };

}  // namespace

TEST(JToken, ReaderByKindTable) {
    // One row per token kind, one column per reader: the value read or the exact failure.
    JObject o =
        JObject::Parse(R"({"b":true,"i":7,"l":4294967297,"f":2.5,"s":"12","n":null,"o":{},"a":[]})")
            .value();
    o["d"] = 2.9;
    // An exclamation mark stands for a throw whose message must name the reader, the token kind
    // and the key. The opt columns hold plain results, where -1, an empty string and 0 are also
    // the fallbacks.
    struct Row {
        const char* key;
        const char* type;
        std::string asInt, asBool, asString, optInt, optString, optBool;
    };
    // The long 4294967297 is 2^32 + 1, so AsInt keeps the low 32 bits and gives 1. The string "12"
    // shows the split between the readers: AsInt refuses it, OptInt parses it. The number 7 is not
    // taken as a bool, so OptBool returns its fallback.
    const Row rows[] = {
        {"b", "Bool", "!", "1", "!", "-1", "True", "1"},
        {"i", "Number", "7", "!", "!", "7", "7", "0"},
        {"l", "Number", "1", "!", "!", "1", "4294967297", "0"},
        {"f", "Number", "2", "!", "!", "2", "2.5", "0"},
        {"d", "Number", "2", "!", "!", "2", "2.9", "0"},
        {"s", "String", "!", "!", "12", "12", "12", "0"},
        {"n", "Null", "!", "!", "!", "-1", "", "0"},
        {"o", "Object", "!", "!", "!", "-1", "", "0"},
        {"a", "Array", "!", "!", "!", "-1", "", "0"},
        {"missing", "None", "!", "!", "!", "-1", "", "0"},
    };
    for (const Row& r : rows) {
        // The last row has no member behind it; the lookup returns a None token that still carries
        // the key, which is why its messages can name "missing".
        JToken t = o[r.key];
        // Compares through std::to_string, so it serves numeric readers only. Bools are cast to
        // int for it, and AsString is checked separately below.
        auto expect = [&](const char* op, const std::string& want, auto read) {
            if (want == "!")
                EXPECT_EQ(Message(read), TypeError(op, r.type, r.key)) << r.key;
            else
                EXPECT_EQ(std::to_string(read()), want) << op << " " << r.key;
        };
        expect("AsInt", r.asInt, [&] { return t.AsInt(); });
        expect("AsBool", r.asBool, [&] { return static_cast<int>(t.AsBool()); });
        if (r.asString == "!")
            EXPECT_EQ(Message([&] { t.AsString(); }), TypeError("AsString", r.type, r.key));
        else
            EXPECT_EQ(t.AsString(), r.asString);
        EXPECT_EQ(std::to_string(t.OptInt(-1)), r.optInt) << r.key;
        EXPECT_EQ(t.OptString(), r.optString) << r.key;
        EXPECT_EQ(std::to_string(static_cast<int>(t.OptBool(false))), r.optBool) << r.key;
        // The optional is filled in exactly the rows where the matching As reader succeeds.
        EXPECT_EQ(t.GetInt().has_value(), r.asInt != "!") << r.key;
        EXPECT_EQ(t.GetString().has_value(), r.asString != "!") << r.key;
        // int, long, float and double all report the one kind Number; the stored C++ type shows in
        // AsValue and in equality instead.
        EXPECT_EQ(t.Type() == kj::JType::Number, std::string(r.type) == "Number");
    }
    EXPECT_EQ(Message([&] { o["o"].AsArray(); }), TypeError("AsArray", "Object", "o"));
    EXPECT_EQ(Message([&] { o["a"].AsObject(); }), TypeError("AsObject", "Array", "a"));
    EXPECT_EQ(Message([&] { o["i"].AsCollection(); }), TypeError("AsCollection", "Number", "i"));
    EXPECT_EQ(Message([&] { o["s"].AsValue(); }), "(no error)");
    EXPECT_EQ(Message([&] { o["n"].AsValue(); }), TypeError("AsValue", "Null", "n"));
    EXPECT_EQ(Message([&] { o["i"].Count(); }), TypeError("Count", "Number", "i"));
    EXPECT_EQ(Message([&] { o["i"]["x"]; }), TypeError("Get[string]", "Number", "i"));
    EXPECT_EQ(Message([&] { std::as_const(o)["i"][0]; }), TypeError("Get[int]", "Number", "i"));
    EXPECT_EQ(Message([&] { o["s"].Set("x", 1); }), TypeError("Set[string]", "String", "s"));
    EXPECT_EQ(Message([&] { o["s"].Set(0, 1); }), TypeError("Set[int]", "String", "s"));
    // Equal rep() values show that OptObject hands out the same underlying object, not a copy.
    EXPECT_EQ(o["o"].OptObject().rep(), o["o"].AsObject().rep());
    // On a kind mismatch these readers return an empty array instead of throwing, and
    // OptCollection also falls back to an array.
    EXPECT_EQ(o["i"].OptArray().Count(), 0);
    EXPECT_TRUE(o["i"].OptCollection().IsArray());
    EXPECT_TRUE(std::holds_alternative<int32_t>(o["i"].AsValue()));
    EXPECT_EQ(std::get<std::string>(o["missing"].OptValue(std::string("d"))), "d");
}

TEST(JToken, MissingMemberReadsAsNamedNone) {
    JObject o;
    JToken t = o["key"];
    EXPECT_TRUE(t.IsNone());
    EXPECT_FALSE(t.IsValid());
    EXPECT_EQ(t.Name(), "key");
    EXPECT_EQ(t.OptInt(7), 7);
    EXPECT_EQ(t.OptString(), "");
    EXPECT_EQ(Message([&] { t.AsInt(); }), TypeError("AsInt", "None", "key"));
    // Reading a missing key does not create it, so the object is still empty after all the reads
    // above.
    EXPECT_EQ(o.Count(), 0);
    // Chained indexers stop at the first missing member and throw, naming "a". Get with a dotted
    // path goes on instead and returns a None token named after the last segment, "b".
    EXPECT_EQ(Message([&] { o["a"]["b"]; }), TypeError("Get[string]", "None", "a"));
    EXPECT_EQ(o.Get("a.b").Name(), "b");
    EXPECT_TRUE(o.Get("a.b").IsNone());
    EXPECT_EQ(o.Get("a").Name(), "a");
    // On a plain value the path is not split, so the None token keeps all of "x.y" as its name.
    EXPECT_EQ(JToken(5).Get("x.y").Name(), "x.y");
}

TEST(JToken, StoringNullStoresJNull) {
    JObject o;
    o["a"] = nullptr;
    // The cast selects the C string overload; a null pointer there must become JNull and not be
    // read as text.
    o.Add("b", static_cast<const char*>(nullptr));
    o["c"] = std::optional<int>();
    // A stored null is a real member: it is counted and written, unlike None, which stands for
    // nothing stored.
    EXPECT_EQ(o.Count(), 3);
    EXPECT_TRUE(o["a"].IsNull());
    EXPECT_TRUE(o["b"].IsNull());
    EXPECT_TRUE(o["c"].IsNull());
    EXPECT_EQ(o["a"].OptString("x"), "x");
    EXPECT_EQ(o.ToString(), R"({"a":null,"b":null,"c":null})");
}

TEST(JToken, StringTokensParseOnOptReaders) {
    struct Case {
        const char* text;
        int optInt;
        double optDouble;
        bool optBool;
    };
    // The loop passes the fallbacks 5, -1 and false. Surrounding spaces are accepted, but OptInt
    // needs a whole number that fits 32 bits: "1.5" is not cut to 1, and "99999999999" gives 5
    // instead of wrapping as a number token would. OptDouble also takes exponents and thousands
    // separators.
    const Case cases[] = {
        {"12", 12, 12, false},   {" -5 ", -5, -5, false},
        {"+7", 7, 7, false},     {"abc", 5, -1, false},
        {"1.5", 5, 1.5, false},  {"1,234.5", 5, 1234.5, false},
        {"2e3", 5, 2000, false}, {" TRUE ", 5, -1, true},
        {"False", 5, -1, false}, {"99999999999", 5, 99999999999.0, false},
        {"", 5, -1, false},
    };
    for (const Case& c : cases) {
        JToken t(c.text);
        EXPECT_EQ(t.OptInt(5), c.optInt) << c.text;
        EXPECT_EQ(t.OptDouble(-1), c.optDouble) << c.text;
        EXPECT_EQ(t.OptBool(false), c.optBool) << c.text;
    }
    EXPECT_EQ(JToken("99999999999").OptLong(0), 99999999999LL);
    EXPECT_EQ(JToken("0.5").OptFloat(0), 0.5f);
    EXPECT_EQ(Message([] { JToken("12").AsInt(); }), TypeError("AsInt", "String", ""));
}

TEST(JToken, NumberConversions) {
    // Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2, with no rounding.
    EXPECT_EQ(JToken(2.9).AsInt(), 2);
    EXPECT_EQ(JToken(-2.9).AsInt(), -2);
    EXPECT_EQ(JToken(4294967297L).AsInt(), 1);  // low 32 bits
    EXPECT_EQ(JToken(-1L).AsInt(), -1);
    // Saturation and NaN, never undefined behaviour.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(JToken(1e20).AsInt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(JToken(-1e20).AsInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(JToken(1e300).AsLong(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(JToken(nan).AsInt(), 0);
    EXPECT_EQ(JToken(static_cast<float>(nan)).AsLong(), 0);
    EXPECT_EQ(JToken(std::numeric_limits<float>::infinity()).AsInt(),
              std::numeric_limits<int32_t>::max());
    // Narrowing to float overflows to infinity, unlike the integer readers, which stop at their
    // limits.
    EXPECT_TRUE(std::isinf(JToken(1e300).AsFloat()));
    EXPECT_EQ(JToken(1.5).AsFloat(), 1.5f);
    // The float nearest to 0.1 is widened as it is, so the result equals the float's value and not
    // the double 0.1.
    EXPECT_EQ(JToken(0.1f).AsDouble(), static_cast<double>(0.1f));
    EXPECT_EQ(JToken(7).AsDouble(), 7.0);
    // A lone bool token prints with a capital letter, while a bool inside an object or array is
    // written as JSON true or false.
    EXPECT_EQ(JToken(true).ToString(), "True");
    EXPECT_EQ(JToken(false).OptString(), "False");
    EXPECT_EQ(static_cast<int>(JToken(3)), 3);
    EXPECT_EQ(JToken("x").GetInt(), std::nullopt);
    EXPECT_EQ(JToken(2).AsEnum<Color>(), Color::Blue);
    EXPECT_EQ(JToken().OptEnum(Color::Green), Color::Green);
}

TEST(JToken, Equality) {
    EXPECT_TRUE(JToken(1) == JToken(1));
    // The number type counts as well as the value: int 1 differs from long, double and float 1,
    // although all four have the kind Number.
    EXPECT_FALSE(JToken(1) == JToken(1.0));
    EXPECT_FALSE(JToken(1) == JToken(1L));
    EXPECT_FALSE(JToken(1) == JToken(1.0f));
    EXPECT_TRUE(JToken("a") == JToken(std::string("a")));
    EXPECT_FALSE(JToken(std::nan("")) == JToken(std::nan("")));
    // All None tokens are equal whatever their name, but None and Null stay distinct.
    EXPECT_TRUE(JToken() == kj::JNone("x"));
    EXPECT_TRUE(JToken(nullptr) == kj::JNull());
    EXPECT_FALSE(JToken() == JToken(nullptr));
    // Objects compare by identity, not content: two empty objects differ, while a second handle to
    // one object is equal to it.
    EXPECT_FALSE(JObject() == JObject());
    JObject o;
    JObject same = o;
    EXPECT_TRUE(o == same);
    EXPECT_EQ(JToken(nullptr).Hash(), 0u);
    // 0.0 and -0.0 compare equal as doubles, so their hashes must agree or hashed lookups would
    // miss.
    EXPECT_EQ(JToken(0.0).Hash(), JToken(-0.0).Hash());
    EXPECT_EQ(JToken("abc").Hash(), JToken("abc").Hash());
}

TEST(JToken, ArrayIndexersAndEditing) {
    JArray a{10, 20, 30};
    a.SetName("list");
    EXPECT_EQ(Message([&] { a[-1]; }), "Index -1 out of array range! (count=3,name=\"list\")");
    EXPECT_EQ(Message([&] { a[3]; }), "Index 3 out of array range! (count=3,name=\"list\")");
    // Assigning one past the end does not append; growing needs Add or Insert.
    EXPECT_EQ(Message([&] { a[3] = 1; }), "Index 3 out of array range! (count=3,name=\"list\")");
    // A string index on an array is parsed as a number, spaces allowed. Text that is no number
    // fails as a type error, not as a range error.
    EXPECT_EQ(a["1"].AsInt(), 20);
    EXPECT_EQ(a[" 2 "].AsInt(), 30);
    EXPECT_EQ(Message([&] { a["x"]; }), TypeError("Get[string]", "Array", "list"));
    EXPECT_EQ(Message([&] { a.Set("x", 1); }), TypeError("Set[string]", "Array", "list"));
    a[0] = "first";
    a.Add(nullptr);
    a.Insert(1, 15);
    EXPECT_EQ(a.ToString(), "[\"first\",15,20,30,null]");
    // The search uses token equality, so int 20 is found at index 2 but long 20 is not.
    EXPECT_EQ(a.IndexOf(JToken(20)), 2);
    EXPECT_FALSE(a.Contains(JToken(20L)));
    EXPECT_TRUE(a.Remove(JToken(30)));
    a.RemoveAt(0);
    EXPECT_EQ(a.ToString(), "[15,20,null]");
    EXPECT_EQ(a.First()->AsInt(), 15);
    EXPECT_TRUE(a.Last()->IsNull());
    EXPECT_FALSE(JArray().First().has_value());
    std::vector<JToken> out;
    a.CopyTo(out, 1);
    // CopyTo grows the vector as needed: offset 1 plus three elements makes four.
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].AsInt(), 15);
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(JArray::From(std::vector<int>{1, 2}, [](int v) { return v * 2; }).ToString(),
              "[2,4]");
}

TEST(JToken, ObjectOrderKeysAndIndexers) {
    JObject o;
    o["z"] = 1;
    o["a"] = 2;
    o["m"] = 3;
    o["a"] = 4;  // replaced in place
    EXPECT_EQ(o.Keys(), (std::vector<std::string>{"z", "a", "m"}));
    // An integer index on an object is turned into the key "5", and the new member goes to the
    // end.
    o[5] = "five";
    EXPECT_EQ(o["5"].AsString(), "five");
    std::vector<std::string> names;
    for (JToken m : o) names.push_back(m.Name() + "=" + m.ToString());
    EXPECT_EQ(names, (std::vector<std::string>{"z=1", "a=4", "m=3", "5=five"}));
    EXPECT_TRUE(o.Remove("a"));
    EXPECT_FALSE(o.Remove("a"));
    EXPECT_EQ(o.ToString(), R"({"z":1,"m":3,"5":"five"})");
    // A larger object looks members up through its index, also after edits.
    JObject big;
    for (int i = 0; i < 100; ++i) big[std::to_string(i)] = i;
    // Removal moves the later members down, "99" from position 99 to 98, and storing "50" again
    // appends it. An index that kept old positions would fail the lookups below.
    big.Remove("50");
    big["50"] = -1;
    EXPECT_EQ(big["50"].AsInt(), -1);
    EXPECT_EQ(big["99"].AsInt(), 99);
    EXPECT_EQ(big.Keys().back(), "50");
    // A store does not create the objects in between; "nested" must hold an object before "x" can
    // be set in it.
    EXPECT_THROW(o["nested"]["x"] = 1, kj::JInvalidTypeException);  // a missing member
}

TEST(JToken, CreateFromPlainValues) {
    EXPECT_EQ(JToken::Create(std::vector<int>{1, 2, 3}).ToString(), "[1,2,3]");
    JToken nested = JToken::Create(std::vector<std::vector<int>>{{1}, {2, 3}});
    EXPECT_EQ(nested.ToString(), "[[1],[2,3]]");
    EXPECT_EQ(nested[1][0], JToken(2));
    EXPECT_EQ(JToken::Create(std::list<std::string>{"a"}).ToString(), "[\"a\"]");
    EXPECT_TRUE(JToken::Create(std::optional<double>()).IsNull());
    EXPECT_EQ(JToken::Create(std::optional<long>(5L)), JToken(5L));
    EXPECT_TRUE(JToken::Create(nullptr).IsNull());
    struct Record {
        int x;
    };
    // Record is a local type, so the scope printed before its name can vary between compilers.
    // Only the start and the end of the message are matched.
    EXPECT_EQ(Message([] { JToken::Create(Record{1}); }).rfind("Can not cast from ", 0), 0u);
    EXPECT_NE(Message([] { JToken::Create(Record{1}); }).find("Record to JToken!"),
              std::string::npos);
    JArray a;
    a.AddRange(std::vector<double>{0.5});
    EXPECT_EQ(a[0], JToken(0.5));
}

TEST(JToken, MergeExample) {
    // Objects merge by key and arrays by position; other pairs take the source's value. In "b", 1
    // becomes 9, {"y":2} gains "w", and 7 is appended. "c" changes from a number to an object.
    JObject target = JObject::Parse(R"({"a":{"x":1},"b":[1,{"y":2}],"c":5})").value();
    JObject source = JObject::Parse(R"({"a":{"z":2},"b":[9,{"w":3},7],"c":{"k":1}})").value();
    EXPECT_EQ(target.Merge(source).ToString(),
              R"({"a":{"x":1,"z":2},"b":[9,{"y":2,"w":3},7],"c":{"k":1}})");
    // The source's values are copied, not shared.
    source["c"]["k"] = 2;
    EXPECT_EQ(target["c"]["k"].AsInt(), 1);
    EXPECT_EQ(target.Merge(target).ToString(), target.ToString());
    JArray longer{1, 2, 3};
    // A shorter source overwrites only its own positions, so the tail 2, 3 stays.
    longer.Merge(JArray{7});
    EXPECT_EQ(longer.ToString(), "[7,2,3]");
}

TEST(JToken, CopyIsDeep) {
    JObject o = JObject::Parse(R"({"a":[1,{"b":"x"}],"n":null})").value();
    JObject c = o.Copy();
    c["a"][1]["b"] = "y";
    EXPECT_EQ(o.ToString(), R"({"a":[1,{"b":"x"}],"n":null})");
    EXPECT_EQ(c.ToString(), R"({"a":[1,{"b":"y"}],"n":null})");
    EXPECT_EQ(JToken(3).Copy(), JToken(3));
    // A copy belongs to no object yet, so it starts without the member name "n".
    EXPECT_EQ(o["n"].Copy().Name(), "");
}

// Member keys belong to the object: sharing or moving a token never renames members.
TEST(JToken, MemberKeyIsTheObjectsOwnKey) {
    JObject a = JObject::Parse(R"({"x":{"v":1},"s":"text"})").value();
    JObject b;
    b["y"] = a["x"];  // the same object, now also under "y"
    b["t"] = a["s"];
    // The stores into b gave both tokens new names, yet a must still write "x" and "s". Writing by
    // token name would turn them into "y" and "t".
    EXPECT_EQ(a.ToString(), R"({"x":{"v":1},"s":"text"})");
    EXPECT_EQ(a.Copy().ToString(), R"({"x":{"v":1},"s":"text"})");
    JObject merged;
    merged.Merge(a);
    EXPECT_EQ(merged.ToString(), R"({"x":{"v":1},"s":"text"})");
    EXPECT_EQ(b.ToString(), R"({"y":{"v":1},"t":"text"})");
    // One token under two keys of the same object.
    JObject twice;
    JArray shared{1};
    twice["first"] = shared;
    twice["second"] = shared;
    // Both members hold one token, whose name is now "second". Writing by that name would repeat
    // the key, and reading back would not give two members.
    EXPECT_EQ(JObject::Parse(twice.ToString())->Count(), 2);
    // The name still follows the last store, for messages.
    EXPECT_EQ(shared.Name(), "second");
}

TEST(JToken, PathsThroughArraysThatDoNotResolveAreNone) {
    JObject o = JObject::Parse(R"({"list":[{"id":4}],"v":3})").value();
    // A numeric segment indexes an array and other segments name members.
    EXPECT_EQ(o.Get("list.0.id").AsInt(), 4);
    EXPECT_EQ(o.Get("list.7").Name(), "7");
    EXPECT_TRUE(o.Get("list.7").IsNone());
    EXPECT_TRUE(o.Get("list.x.y").IsNone());
    EXPECT_EQ(o.Get("list.x.y").Name(), "y");
    // Inside a path a bad array index gives None, so the fallback 9 is returned; the indexer a[-1]
    // throws instead.
    EXPECT_EQ(o.Get("list.-1").OptInt(9), 9);
    EXPECT_EQ(o.Get("v.w").Name(), "w");
    EXPECT_EQ(o.Get("").Name(), "");
}

TEST(JToken, TreesBuiltDeeperThanTheLimitFailInsteadOfOverflowing) {
    JArray root;
    // Shares root's array. Each pass adds an empty array to the current one and then moves this
    // handle into it, so root ends up 600 levels deeper.
    JArray at = root;
    for (int i = 0; i < 600; ++i) {
        JArray next;
        at.Add(next);
        at = next;
    }
    EXPECT_EQ(Message([&] { root.ToString(); }),
              "Max allowed object depth reached while writing JSON text");
    EXPECT_EQ(Message([&] { root.Copy(); }),
              "Max allowed object depth reached while copying JSON tokens");
    // The inner empty array makes Merge meet two arrays at position 0 and descend, instead of
    // replacing a plain value.
    JArray target{JArray()};
    EXPECT_EQ(Message([&] { JArray{root}.Merge(JArray{root}); }),
              "(no error)");  // same arrays inside
    // Just the start of the message is compared, so the test does not fix which step of the merge
    // reaches the limit.
    EXPECT_EQ(
        Message([&] { target.Merge(JArray{root}); }).rfind("Max allowed object depth reached", 0),
        0u);
}
