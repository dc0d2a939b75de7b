/*
 * Pins down the JSON text that trees and the streaming writer produce, down to single bytes. Trees
 * are turned into text by ToString, ToFormatString or Write into a JsonWriter, and the same
 * documents are also streamed call by call so that both routes can be compared. Number texts are
 * checked against fixed tables and then against a reference formatter over many random and
 * boundary values. WriteError collects the messages of calls made in a wrong order.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "json/Json.h"

namespace kj = kitbase::json;
using kj::JArray;
using kj::JObject;
using kj::JsonWriter;
using kj::JToken;

namespace {

// Holds a scalar, a filled array and an empty object, in the key order the expected texts rely on.
JObject Example() {
    JObject o;
    o["a"] = 1;
    o["b"] = JArray{1, 2};
    o["c"] = JObject();
    return o;
}

// Gives the steps a fresh writer, so no state carries over between cases. Steps that only need the
// exception caught may ignore it.
std::string WriteError(const std::function<void(JsonWriter&)>& steps) {
    JsonWriter w;
    try {
        steps(w);
    } catch (const kj::JsonException& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

// In the pretty layout an empty collection still puts its closing bracket on a new line, while the
// compact layout writes {} or [].
TEST(JsonWriter, PrettyLayoutByteForByte) {
    EXPECT_EQ(Example().ToFormatString(),
              "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t2\n\t],\n\t\"c\": {\n\t}\n}");
    EXPECT_EQ(Example().ToString(), "{\"a\":1,\"b\":[1,2],\"c\":{}}");
    EXPECT_EQ(JObject().ToString(), "{}");
    EXPECT_EQ(JObject().ToFormatString(), "{\n}");
    JArray nested{JObject{{"x", JArray()}}, 3};
    EXPECT_EQ(nested.ToFormatString(), "[\n\t{\n\t\t\"x\": [\n\t\t]\n\t},\n\t3\n]");
}

TEST(JsonWriter, StreamingWriterMatchesTreeWriter) {
    for (bool pretty : {false, true}) {
        JsonWriter w;
        w.SetPrettyPrint(pretty);
        w.WriteObjectStart();
        w.WritePropertyName("a");
        w.Write(1);
        w.WritePropertyName("b");
        w.WriteArrayStart();
        w.Write(1);
        w.Write(2);
        w.WriteArrayEnd();
        w.WritePropertyName("c");
        w.WriteObjectStart();
        w.WriteObjectEnd();
        w.WriteObjectEnd();
        EXPECT_EQ(w.ToString(), pretty ? Example().ToFormatString() : Example().ToString());
    }
    // A tree written in the middle of a streamed document takes the writer's indentation.
    JsonWriter w;
    w.SetPrettyPrint(true);
    w.WriteArrayStart();
    Example()["b"].Write(w);
    JObject{{"k", JArray{true}}}.Write(w);
    w.WriteArrayEnd();
    EXPECT_EQ(w.ToString(),
              "[\n\t[\n\t\t1,\n\t\t2\n\t],\n\t{\n\t\t\"k\": [\n\t\t\ttrue\n\t\t]\n\t}\n]");
}

TEST(JsonWriter, ValidationMessages) {
    struct Case {
        std::function<void(JsonWriter&)> steps;
        const char* message;
    };
    // The comma operator chains the calls in one expression, and the last call in each entry is
    // the one that must throw. Earlier calls only bring the writer into the state under test.
    const Case cases[] = {
        {[](JsonWriter& w) { w.WriteArrayStart(), w.WriteArrayEnd(), w.Write(1); },
         "A complete JSON symbol has already been written"},
        {[](JsonWriter& w) { w.WriteObjectStart(), w.WriteArrayEnd(); },
         "Can't close an array here"},
        {[](JsonWriter& w) { w.WriteArrayStart(), w.WriteObjectEnd(); },
         "Can't close an object here"},
        {[](JsonWriter& w) { w.WriteObjectStart(), w.WritePropertyName("a"), w.WriteObjectEnd(); },
         "Can't close an object here"},
        {[](JsonWriter& w) { w.WriteObjectStart(), w.WriteArrayStart(); }, "Expected a property"},
        {[](JsonWriter& w) { w.WriteArrayStart(), w.WritePropertyName("a"); },
         "Can't add a property here"},
        {[](JsonWriter& w) {
             w.WriteObjectStart(), w.WritePropertyName("a"), w.WritePropertyName("b");
         },
         "Can't add a property here"},
        {[](JsonWriter& w) { w.Write("top"); }, "Can't add a value here"},
        {[](JsonWriter& w) { w.WriteObjectStart(), w.Write(1); }, "Can't add a value here"},
    };
    for (const Case& c : cases) EXPECT_EQ(WriteError(c.steps), c.message);
    // A lone value has no place at the top level of a writer, so formatting one fails with the
    // writer's message, although ToString on a value token works.
    EXPECT_EQ(WriteError([](JsonWriter&) { JToken(5).ToFormatString(); }),
              "Can't add a value here");
    EXPECT_EQ(WriteError([](JsonWriter&) { JToken().ToFormatString(); }), "Can't add a value here");
}

TEST(JsonWriter, ResetAndSinks) {
    JsonWriter w;
    w.WriteArrayStart();
    w.WriteArrayEnd();
    // Without Reset the next start would be refused, since a complete document has already been
    // written. The expected text also shows that the earlier array is gone.
    w.Reset();
    w.WriteArrayStart();
    w.Write(nullptr);
    // The cast selects a character pointer argument, as distinct from the nullptr literal above; a
    // null string is written as null.
    w.Write(static_cast<const char*>(nullptr));
    w.Write(18446744073709551615ull);
    w.Write(-5L);
    w.WriteArrayEnd();
    EXPECT_EQ(w.ToString(), "[null,null,18446744073709551615,-5]");

    std::ostringstream sink;
    {
        // The inner block ends the writer before the sink is read, so the comparison does not
        // depend on when text reaches the stream. With a sink the writer's own ToString stays
        // empty.
        JsonWriter s(sink);
        Example().Write(s);
        EXPECT_EQ(s.ToString(), "");
    }
    EXPECT_EQ(sink.str(), Example().ToString());
}

TEST(JsonWriter, FloatFormats) {
    struct Case {
        JToken token;
        const char* json;
    };
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Floats keep 7 significant digits and doubles 15. An exponent appears once the whole part
    // needs more digits than that, or when the value is below 0.0001: 1234567.0f stays plain,
    // while 12345678.0f becomes 1.234568E+07. Plain whole numbers get ".0", and NaN and the
    // infinities become null because JSON has no notation for them.
    const Case cases[] = {
        {0.1f, "0.1"},
        {2.0f, "2.0"},
        {100000.0f, "100000.0"},
        {1234567.0f, "1234567.0"},
        {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {-1.5f, "-1.5"},
        {3.14159265f, "3.141593"},
        {1e-7, "1E-07"},
        {1e21, "1E+21"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345.0"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {-0.0, "-0.0"},
        {1e100, "1E+100"},
        {fnan, "null"},
        {inf, "null"},
        {-inf, "null"},
        {-5L, "-5"},
        {2147483647, "2147483647"},
    };
    // The array makes the value pass through JSON formatting; ToString on the bare token follows
    // different rules, as the checks below show.
    for (const Case& c : cases)
        EXPECT_EQ(JArray{c.token}.ToString(), std::string("[") + c.json + "]");
    // The plain text of a value token has no ".0" and names the special values.
    EXPECT_EQ(JToken(2.0f).ToString(), "2");
    EXPECT_EQ(JToken(1e-5).ToString(), "1E-05");
    EXPECT_EQ(JToken(fnan).ToString(), "NaN");
    EXPECT_EQ(JToken(-inf).OptString(), "-Infinity");
}

TEST(JsonWriter, IntegerTexts) {
    // The values sit on both sides of changes in digit count and at the 32-bit and 64-bit limits.
    // The lowest values are written as subtractions because their positive literals do not fit the
    // signed type.
    JArray a{0,
             9,
             10,
             99,
             100,
             -1,
             -10,
             2147483647,
             -2147483647 - 1,
             4294967295L,
             4294967296L,
             9223372036854775807L,
             -9223372036854775807L - 1};
    EXPECT_EQ(a.ToString(),
              "[0,9,10,99,100,-1,-10,2147483647,-2147483648,4294967295,4294967296,"
              "9223372036854775807,-9223372036854775808]");
    EXPECT_EQ((JObject{{"a", JArray{0}}}).ToString(), "{\"a\":[0]}");
    EXPECT_EQ(JToken(0).ToString(), "0");
    JsonWriter w;
    w.WriteArrayStart();
    w.Write(0u);
    w.Write(0ull);
    w.WriteArrayEnd();
    EXPECT_EQ(w.ToString(), "[0,0]");
}

TEST(JsonWriter, EscapesEverythingOutsidePrintableAscii) {
    // Escapes use upper-case hex, and the slash is left as it is.
    EXPECT_EQ(JArray{"\xC3\xA9/\t"}.ToString(), "[\"\\u00E9/\\t\"]");
    // DEL (7F) is escaped like the control characters, while the tilde and the space, the two ends
    // of the printable range, stay.
    EXPECT_EQ(JArray{"\"\\\b\f\n\r\x01\x1F\x7F~ "}.ToString(),
              "[\"\\\"\\\\\\b\\f\\n\\r\\u0001\\u001F\\u007F~ \"]");
    EXPECT_EQ(JArray{"\xE4\xB8\xAD"}.ToString(), "[\"\\u4E2D\"]");  // a Chinese character
    EXPECT_EQ(JArray{"\xF0\x9F\x98\x80"}.ToString(), "[\"\\uD83D\\uDE00\"]");  // outside the BMP
    // The literal is split so that the b is not read as another hex digit of the \xFF escape.
    EXPECT_EQ(JArray{"a\xFF"
                     "b"}
                  .ToString(),
              "[\"a\\uFFFDb\"]");  // not UTF-8
    EXPECT_EQ((JObject{{"\xC3\xA9", 1}}).ToString(), "{\"\\u00E9\":1}");
    std::string all;
    // Writes each ASCII character except null, plus two longer ones, and reads the text back:
    // whatever the writer escapes, the parser must restore.
    for (int c = 1; c < 0x80; ++c) all.push_back(static_cast<char>(c));
    all += "\xF0\x9F\x98\x80\xE4\xB8\xAD";
    JArray holder{all};
    auto back = JToken::Parse(holder.ToString())->AsArray()[0].AsString();
    EXPECT_EQ(back, all);
}

namespace {

// printf's %.*G with the writer's ".0" rule: the definition the fast path must meet.
template <class F>
std::string ReferenceText(F v, int precision) {
    char buf[64];
    // The result's error code is not looked at: with the precisions used here, 7 and 15, the
    // longest text is far shorter than 64 bytes.
    char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision).ptr;
    std::string s(buf, end);
    for (char& c : s) {
        if (c == 'e') c = 'E';
    }
    // Text with neither a point nor an exponent is a plain whole number, so "2" becomes "2.0"
    // while "1E+07" stays.
    if (s.find_first_of(".E") == std::string::npos) s += ".0";
    return s;
}

// Formats inside an array and cuts off the brackets: "[2.0]" has 5 characters, and the 3 from
// index 1 are kept.
template <class F>
std::string WrittenText(F v) {
    std::string s = JArray{v}.ToString();
    return s.substr(1, s.size() - 2);
}

}  // namespace

TEST(JsonWriter, FloatTextMatchesGeneralFormatEverywhere) {
    // The fixed seed repeats the same generator sequence on each run, so a failure can be
    // reproduced; the bit pattern or text printed with it identifies the value.
    std::mt19937_64 rng(20260101);
    for (int i = 0; i < 50000; ++i) {
        uint64_t bits = rng();
        float f;
        uint32_t b32 = static_cast<uint32_t>(bits);
        // Copying raw bits reaches the whole range of exponents, subnormal values included.
        // Patterns that are NaN or infinite are skipped below, as those are written as null.
        std::memcpy(&f, &b32, sizeof f);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(f)) {
            ASSERT_EQ(WrittenText(f), ReferenceText(f, 7)) << b32;
        }
        if (std::isfinite(d)) {
            ASSERT_EQ(WrittenText(d), ReferenceText(d, 15)) << bits;
        }
        // Short decimals, the usual content of game tables.
        char text[32];
        // The width of 1 to 4 pads with leading zeros, so 25 at width 4 gives ".0025". It does not
        // shorten: 257 at width 1 keeps all three digits.
        std::snprintf(text, sizeof text, "%d.%0*d", static_cast<int>(rng() % 100000),
                      static_cast<int>(rng() % 4 + 1), static_cast<int>(rng() % 1000));
        float sf = std::strtof(text, nullptr);
        double sd = std::strtod(text, nullptr);
        ASSERT_EQ(WrittenText(sf), ReferenceText(sf, 7)) << text;
        ASSERT_EQ(WrittenText(sd), ReferenceText(sd, 15)) << text;
        // The remainder is cast to int before 10 is subtracted, because the generator's type is
        // unsigned and would wrap. The exponent runs from -10 to 9.
        float scaled = sf * std::pow(10.0f, static_cast<float>(static_cast<int>(rng() % 20) - 10));
        if (std::isfinite(scaled)) {
            ASSERT_EQ(WrittenText(scaled), ReferenceText(scaled, 7)) << scaled;
        }
    }
    for (int e = -45; e <= 38; ++e) {  // powers of ten and their neighbours
        float p = std::pow(10.0f, static_cast<float>(e));
        for (float v : {p, std::nextafter(p, 0.0f), std::nextafter(p, HUGE_VALF)}) {
            if (std::isfinite(v)) {
                ASSERT_EQ(WrittenText(v), ReferenceText(v, 7)) << v;
            }
        }
    }
    // Covers subnormal values up to the largest power of ten a double holds. Neighbours matter
    // because rounding can carry into a new digit: the double just below 1 rounds to 1 at 15
    // digits and must be written as 1.0.
    for (int e = -320; e <= 308; ++e) {
        double p = std::pow(10.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL)}) {
            if (std::isfinite(v)) {
                ASSERT_EQ(WrittenText(v), ReferenceText(v, 15)) << v;
            }
        }
    }
}
