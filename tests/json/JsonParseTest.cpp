/*
 * Checks which texts the JSON parser accepts, what tree or tokens come out, and the exact wording
 * of its errors. Most tests pass a text to a Parse or OptParse function and compare the tree, the
 * empty optional or the fallback that comes back, while ParseError turns a thrown JsonException
 * into a string for comparison. A few tests drive a JsonReader directly, where one Read call moves
 * to the next token and the order of calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "json/Json.h"

namespace kj = kitbase::json;
using kj::JToken;

namespace {

// The fallback text equals none of the expected messages, so a text that parses unexpectedly shows
// up as a plain mismatch. Only JsonException is caught; an exception of another type leaves the
// helper and fails the test.
std::string ParseError(std::string_view text) {
    try {
        JToken::Parse(text);
    } catch (const kj::JsonException& e) {
        return e.what();
    }
    return "(no error)";
}

// The symbol is either the name of a token kind, such as Number, or the decimal code of a
// punctuation character: 34 is a double quote, 44 a comma, 58 a colon, 93 a closing bracket and
// 125 a closing brace.
std::string Invalid(const std::string& symbol) {
    return "Invalid token '" + symbol + "' in input string";
}
// Takes a string because one reported character may be several bytes long, as with the two bytes
// C3 A9 in the table below.
std::string BadChar(const std::string& c) {
    return "Invalid character '" + c + "' in input string";
}
const std::string kIncomplete = "Input doesn't evaluate to proper JSON text";

}  // namespace

// Text that ends before any token has begun is not an error: the result is an empty optional. A
// lone slash and an unclosed comment count as such text too.
TEST(JsonParse, NoTokenGivesNothing) {
    for (const char* text :
         {"", "   \t\r\n", "// only a comment", "/* block */  ", "/", "/* open"}) {
        EXPECT_FALSE(JToken::Parse(text).has_value()) << text;
    }
    kj::JObject o = kj::JObject::OptParse("");
    EXPECT_EQ(o.Count(), 0);
}

TEST(JsonParse, ErrorMessages) {
    struct Case {
        const char* text;
        std::string message;
    };
    // Three outcomes are told apart. A complete token in the wrong place gives Invalid, a
    // character that cannot start or continue a token gives BadChar, and text that stops early
    // gives kIncomplete. A space can change the outcome: in {1:2} the colon arrives while the
    // number is still being read and is itself reported, but in {1 :2} the space has ended the
    // number, so the misplaced Number is reported.
    const Case cases[] = {
        {"123", Invalid("Number")},
        {"\"abc\"", Invalid("34")},
        {"true", Invalid("True")},
        {"null", Invalid("Null")},
        {"[1,]", Invalid("93")},
        {"[1 2]", Invalid("Number")},
        {"{\"a\" 1}", Invalid("Number")},
        {"{\"a\":1,}", Invalid("125")},
        {"{,}", Invalid("44")},
        {"{1:2}", BadChar(":")},
        {"{1 :2}", Invalid("Number")},
        {"[1 :2]", Invalid("58")},
        {"{\"a\":1]", Invalid("93")},
        {"[truefalse]", Invalid("False")},
        {"{", kIncomplete},
        {"[1,", kIncomplete},
        {"{\"a", kIncomplete},
        {"[\"a\\u12", kIncomplete},
        {"[-", kIncomplete},
        {"[1.", kIncomplete},
        {"[tru", kIncomplete},
        {"{}x", BadChar("x")},
        {"[01]", BadChar("1")},
        {"[1.]", BadChar("]")},
        {"[.5]", BadChar(".")},
        {"[+1]", BadChar("+")},
        {"[1a]", BadChar("a")},
        {"[1e+]", BadChar("]")},
        {"[-a]", BadChar("a")},
        {"[True]", BadChar("T")},
        {"[trux]", BadChar("x")},
        {"[\"\\q\"]", BadChar("q")},
        {"[\"\\u12G4\"]", BadChar("G")},
        {"[1 /x]", BadChar("x")},
        {"[\xC3\xA9]", BadChar("\xC3\xA9")},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.message) << c.text;
}

TEST(JsonParse, LenientOptionsCanBeSwitchedOff) {
    kj::JsonReader reader(std::string_view("['a'] // x"));
    reader.SetAllowSingleQuotedStrings(false);
    EXPECT_TRUE(reader.Read());
    EXPECT_THROW(reader.Read(), kj::JsonException);
    kj::JsonReader noComments(std::string_view("[1] /* x */"));
    noComments.SetAllowComments(false);
    EXPECT_TRUE(noComments.Read());
    EXPECT_TRUE(noComments.Read());
    // The first two reads gave the opening bracket and the 1. The third, which is due to give the
    // closing bracket, already fails on the slash, because ending a top-level value also looks at
    // what follows it.
    try {
        noComments.Read();
        FAIL();
    } catch (const kj::JsonException& e) {
        EXPECT_EQ(std::string(e.what()), BadChar("/"));
    }
}

TEST(JsonParse, NumberKinds) {
    // Without a fraction or exponent the smallest fitting integer kind is chosen: 2147483647 is
    // still an int, 3000000000 needs a long. With either one, float is preferred and double is
    // used when the value is out of float's range, as 1e39 is too large and 1E-50 too small.
    auto a = JToken::Parse("[1.5, 1e3, 3000000000, 2147483647, -0, -2147483648, 1e39, 1E-50]")
                 ->AsArray();
    EXPECT_EQ(a[0], kj::JFloat(1.5f));
    EXPECT_EQ(a[1], kj::JFloat(1000.0f));
    EXPECT_EQ(a[2], kj::JLong(3000000000LL));
    EXPECT_EQ(a[3], kj::JInt(2147483647));
    EXPECT_EQ(a[4], kj::JInt(0));
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(a[5], kj::JInt(-2147483647 - 1));
    EXPECT_EQ(a[6], kj::JDouble(1e39));
    EXPECT_EQ(a[7], kj::JDouble(1e-50));
    // A fraction keeps about seven digits.
    EXPECT_EQ(JToken::Parse("[0.1234567891]")->AsArray()[0], kj::JFloat(0.1234567891f));
}

TEST(JsonParse, IntegersBeyondSixtyFourBitsReadAsDouble) {
    auto a = JToken::Parse(
                 "[9223372036854775807, -9223372036854775808, 9223372036854775808, "
                 "18446744073709551615, 123456789012345678901234567890, -99999999999999999999, "
                 "1e400, -1e400]")
                 ->AsArray();
    EXPECT_EQ(a[0], kj::JLong(9223372036854775807LL));
    EXPECT_EQ(a[1], kj::JLong(-9223372036854775807LL - 1));
    EXPECT_EQ(a[2], kj::JDouble(9223372036854775808.0));
    EXPECT_EQ(a[3], kj::JDouble(18446744073709551615.0));
    EXPECT_EQ(a[4], kj::JDouble(123456789012345678901234567890.0));
    EXPECT_EQ(a[5], kj::JDouble(-99999999999999999999.0));
    // An exponent beyond double's range is accepted and becomes infinity instead of an error.
    EXPECT_TRUE(std::isinf(a[6].AsDouble()));
    EXPECT_LT(a[7].AsDouble(), 0);
}

TEST(JsonParse, StringsQuotesEscapesAndComments) {
    // Single quotes let double quotes stand unescaped, the hex digits of an escape may be in
    // either case, and a raw tab inside a string is kept.
    auto o = JToken::Parse(
                 "{ 'name' : 'say \"hi\"', // a comment\n"
                 "  \"esc\": \"\\\"\\'\\/\\\\\\b\\f\\n\\r\\t\\u00e9\\u00C9\", /* more */ \"raw\": "
                 "\"a\tb\" }")
                 ->AsObject();
    EXPECT_EQ(o["name"].AsString(), "say \"hi\"");
    EXPECT_EQ(o["esc"].AsString(), "\"'/\\\b\f\n\r\t\xC3\xA9\xC3\x89");
    EXPECT_EQ(o["raw"].AsString(), "a\tb");
}

TEST(JsonParse, SurrogatePairsBecomeOneCodePoint) {
    // A pair combines as 0x10000 + (high - 0xD800) * 0x400 + (low - 0xDC00). For D83D DE00 that is
    // 0x10000 + 0xF400 + 0x200 = 0x1F600.
    auto a = JToken::Parse(R"(["\uD83D\uDE00", "\ud834\udd1e", "\uD800x", "\uDC00", "\u0000"])")
                 ->AsArray();
    EXPECT_EQ(a[0].AsString(), "\xF0\x9F\x98\x80");  // U+1F600
    EXPECT_EQ(a[1].AsString(), "\xF0\x9D\x84\x9E");  // U+1D11E
    EXPECT_EQ(a[2].AsString(), "\xEF\xBF\xBDx");     // a lone half becomes U+FFFD
    EXPECT_EQ(a[3].AsString(), "\xEF\xBF\xBD");
    // The length must be given, since a literal holding only a null would compare as an empty
    // string.
    EXPECT_EQ(a[4].AsString(), std::string(1, '\0'));
}

// The last value wins but the key keeps the position of its first appearance.
TEST(JsonParse, DuplicateKeyReplacesInPlace) {
    auto o = kj::JObject::Parse(R"({"a":1,"b":2,"a":3})").value();
    EXPECT_EQ(o.Count(), 2);
    EXPECT_EQ(o.ToString(), R"({"a":3,"b":2})");
    std::string big = "{";
    // Each round leaves a trailing comma, which the repeated k3 entry then follows.
    for (int i = 0; i < 20; ++i) big += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    big += "\"k3\":99}";
    auto b = kj::JObject::Parse(big).value();
    EXPECT_EQ(b.Count(), 20);
    EXPECT_EQ(b["k3"].AsInt(), 99);
    EXPECT_EQ(b.Keys()[3], "k3");
}

// Once the top-level value has closed, a further token may be whole, misplaced or cut short
// without harm. Only a character that fits no token there raises an error, so "12" passes but "1x"
// fails at the x.
TEST(JsonParse, OnlyTheNextTokenAfterTheValueIsChecked) {
    EXPECT_EQ(JToken::Parse("{\"a\":1}}")->ToString(), "{\"a\":1}");
    EXPECT_TRUE(JToken::Parse("[] \"unterminated").has_value());
    EXPECT_TRUE(JToken::Parse("[] 12").has_value());
    EXPECT_TRUE(JToken::Parse("[] tr").has_value());
    EXPECT_EQ(ParseError("[] 1x"), BadChar("x"));
    EXPECT_EQ(ParseError("[] #"), BadChar("#"));
}

// Parse on the wrong kind of collection gives an empty optional. OptParse also swallows syntax
// errors and returns the fallback passed in, or an empty value when there is none.
TEST(JsonParse, TopLevelMustBeCollection) {
    EXPECT_EQ(JToken::Parse("[123]")->AsArray()[0], kj::JInt(123));
    EXPECT_FALSE(kj::JObject::Parse("[1]").has_value());
    EXPECT_FALSE(kj::JArray::Parse("{}").has_value());
    EXPECT_EQ(kj::JArray::OptParse("{}").Count(), 0);
    EXPECT_EQ(kj::JObject::OptParse("{bad", kj::JObject{{"d", 1}})["d"].AsInt(), 1);
    EXPECT_FALSE(JToken::OptParse("[1,").has_value());
}

// A token that has begun and is cut off is an error here, unlike the same fragment after a
// finished value.
TEST(JsonParse, ATopLevelValueCutShortFailsInsteadOfReadingAsEmpty) {
    for (const char* text : {"\"unterminated", "tru", "fals", "nul", "  \"x\\"})
        EXPECT_EQ(ParseError(text), kIncomplete) << text;
    for (const char* text : {"", "   ", "\n\t", "// only a comment\n"})
        EXPECT_FALSE(JToken::Parse(text).has_value()) << text;
}

TEST(JsonParse, NestingDeeperThanTheLimitFails) {
    std::string ok(kj::kMaxJsonDepth, '[');
    ok += std::string(kj::kMaxJsonDepth, ']');
    EXPECT_TRUE(JToken::Parse(ok).has_value());
    // These brackets are never closed, so the depth check has to fire before the end of the text
    // is reached; otherwise the message would be kIncomplete. For the same reason the limit must
    // stay below 600 for the objects that follow.
    std::string deep(100000, '[');
    EXPECT_EQ(ParseError(deep), "Max allowed object depth reached while reading JSON text");
    std::string deepObjects;
    for (int i = 0; i < 600; ++i) deepObjects += "{\"a\":";
    EXPECT_EQ(ParseError(deepObjects), "Max allowed object depth reached while reading JSON text");
}

TEST(JsonReader, PullsTokensAndReadsSeveralValues) {
    kj::JsonReader r(std::string_view("{\"a\":[1,2.5,\"x\",true,null]} [7]"));
    using T = kj::JsonToken;
    std::vector<T> seen;
    while (r.Read()) {
        seen.push_back(r.Token());
        if (r.Token() == T::PropertyName) {
            EXPECT_EQ(std::get<std::string>(r.Value()), "a");
        }
        if (r.Token() == T::Float) {
            EXPECT_EQ(std::get<float>(r.Value()), 2.5f);
        }
        // The object is the first complete value, so EndOfJson already holds here, yet the loop
        // goes on into the second value, [7].
        if (r.Token() == T::ObjectEnd) {
            EXPECT_TRUE(r.EndOfJson());
        }
    }
    std::vector<T> expected = {T::ObjectStart, T::PropertyName, T::ArrayStart, T::Int,
                               T::Float,       T::String,       T::Boolean,    T::Null,
                               T::ArrayEnd,    T::ObjectEnd,    T::ArrayStart, T::Int,
                               T::ArrayEnd};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(r.EndOfInput());
    EXPECT_FALSE(r.Read());
}

TEST(JsonReader, ParseTokenFromReader) {
    std::istringstream in("[1,{\"b\":2}]");
    kj::JsonReader r(in);
    // ParseToken starts from the token the reader is standing on, so one Read must come first. It
    // leaves the reader on the token that closes the value.
    ASSERT_TRUE(r.Read());
    auto t = JToken::ParseToken(r);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->ToString(), "[1,{\"b\":2}]");
    EXPECT_EQ(r.Token(), kj::JsonToken::ArrayEnd);
}
