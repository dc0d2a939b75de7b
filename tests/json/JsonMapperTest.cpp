/*
 * Checks JsonMapper, which writes C++ structs as JSON text and fills them from it, using the field
 * list declared for each type. The structs in mapped cover the supported field types, a renamed
 * field, a recursive type and a type without a field list. Most tests compare whole JSON texts or
 * whole error messages, so field order and wording matter. Registered exporters and importers stay
 * active for later calls, so the test that adds them must also remove them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

namespace kj = kitbase::json;
using kj::JsonMapper;

namespace mapped {

// Written and read as its number, so Hard appears in the text as 2; renumbering would change the
// JSON.
enum class Mode { Easy = 1, Hard = 2 };

struct Reward {
    std::string item;
    int count = 0;
};
// The list decides which fields are written and in which order. A member added to the struct but
// not listed here is neither written nor read.
KITBASE_JSON_FIELDS(Reward, item, count)

struct Profile {
    int coin = 0;
    long long lastLogin = 0;
    float volume = 1.0f;
    double ratio = 0;
    bool vip = false;
    std::string name = "guest";
    std::vector<int> stars;
    std::map<std::string, int> items;
    std::optional<int> best;
    std::vector<Reward> rewards;
    Reward daily;
    Mode mode = Mode::Easy;
    uint8_t level = 0;
    int16_t offset = 0;
    uint32_t seed = 0;
    uint64_t total = 0;
    char grade = 'A';
    std::chrono::system_clock::time_point created{};
    // Absent from the list below, so a round trip must leave it at 7 whatever the source object
    // held.
    int notMapped = 7;
};
KITBASE_JSON_FIELDS(Profile, coin, lastLogin, volume, ratio, vip, name, stars, items, best, rewards,
                    daily, mode, level, offset, seed, total, grade, created)

struct Renamed {
    int coin = 0;
};
// The hand-written form of a field list, needed when the JSON name differs from the member name.
// Names are case-sensitive: "Coin" fills coin, while "coin" counts as unknown.
inline void JsonFieldsOf(kj::JsonFields<Renamed>& f) {
    f.Field("Coin", &Renamed::coin);
}

struct Node {
    std::vector<Node> kids;
};
KITBASE_JSON_FIELDS(Node, kids)

struct Point {
    // Point has no field list, so writing it fails until an exporter is registered.
    int x = 0;
    int y = 0;
};

}  // namespace mapped

namespace {

template <class F>
std::string Message(F f) {
    try {
        f();
    } catch (const kj::JsonException& e) {
        return e.what();
    }
    return "(no error)";
}

// Builds a chain of the given number of nodes, root included, which is why the loop starts at 1.
// The pointer stays valid because each kids vector receives a single element and never reallocates
// after that. Every node adds an object and an array to the JSON, so 50 nodes nest 100
// collections.
mapped::Node Chain(int levels) {
    mapped::Node root;
    mapped::Node* at = &root;
    for (int i = 1; i < levels; ++i) {
        at->kids.emplace_back();
        at = &at->kids.back();
    }
    return root;
}

}  // namespace

TEST(JsonMapper, RoundTripOfARecord) {
    mapped::Profile p;
    p.coin = 120;
    // Several values lie beyond the next smaller type: 5000000000 needs 64 bits, 200 exceeds a
    // signed char, 4000000000 exceeds int, and the total exceeds the signed 64-bit maximum. A
    // conversion through the wrong type would change the text.
    p.lastLogin = 5000000000LL;
    p.volume = 0.5f;
    p.ratio = 0.25;
    p.vip = true;
    p.name = "Ann \xC3\xA9";
    p.stars = {3, 2, 1};
    p.items = {{"bomb", 2}, {"shuffle", 1}};
    p.rewards = {{"coin", 50}, {"gem", 1}};
    p.daily = {"spin", 3};
    p.mode = mapped::Mode::Hard;
    p.level = 200;
    p.offset = -300;
    p.seed = 4000000000u;
    p.total = 18000000000000000000ull;
    p.grade = 'S';
    // The text form is month/day/year with whole seconds, so a finer time would not survive the
    // round trip.
    p.created = std::chrono::sys_days(std::chrono::year(2024) / 3 / 9) + std::chrono::hours(14) +
                std::chrono::minutes(5) + std::chrono::seconds(6);
    p.notMapped = 99;
    std::string text = JsonMapper::ToJson(p);
    EXPECT_EQ(text,
              "{\"coin\":120,\"lastLogin\":5000000000,\"volume\":0.5,\"ratio\":0.25,\"vip\":true,"
              "\"name\":\"Ann \\u00E9\",\"stars\":[3,2,1],\"items\":{\"bomb\":2,\"shuffle\":1},"
              "\"best\":null,\"rewards\":[{\"item\":\"coin\",\"count\":50},{\"item\":\"gem\","
              "\"count\":1}],\"daily\":{\"item\":\"spin\",\"count\":3},\"mode\":2,\"level\":200,"
              "\"offset\":-300,\"seed\":4000000000,\"total\":18000000000000000000,\"grade\":\"S\","
              "\"created\":\"03/09/2024 14:05:06\"}");
    auto back = JsonMapper::ToObject<mapped::Profile>(text);
    // Writing the result again compares all listed fields at once, as Profile defines no equality
    // operator.
    EXPECT_EQ(JsonMapper::ToJson(back), text);
    EXPECT_EQ(back.notMapped, 7);
    EXPECT_EQ(back.total, 18000000000000000000ull);
    EXPECT_EQ(back.created, p.created);
}

TEST(JsonMapper, ReadingKeepsDefaultsAndConvertsNumbers) {
    // Unknown members are skipped together with everything nested in them, and fields absent from
    // the text keep their initial values.
    auto p = JsonMapper::ToObject<mapped::Profile>(
        R"({"coin": 5, "ratio": 1.5, "volume": 2, "lastLogin": 7, "best": 3, "unknown": {"a": [1, 2]},
            "seed": 3000000000, "level": 255, "mode": 1})");
    EXPECT_EQ(p.coin, 5);
    EXPECT_EQ(p.ratio, 1.5);    // a fraction reads as a float token; doubles take it
    EXPECT_EQ(p.volume, 2.0f);  // int to float
    EXPECT_EQ(p.lastLogin, 7);  // int to long
    EXPECT_EQ(p.best, 3);
    EXPECT_EQ(p.seed, 3000000000u);  // long to unsigned int
    EXPECT_EQ(p.level, 255);
    EXPECT_EQ(p.mode, mapped::Mode::Easy);
    EXPECT_EQ(p.name, "guest");
    auto r = JsonMapper::ToObject<mapped::Renamed>(R"({"Coin": 9, "coin": 1})");
    EXPECT_EQ(r.coin, 9);
    EXPECT_EQ(JsonMapper::ToJson(r), R"({"Coin":9})");
    // Empty text gives a default object instead of an error.
    EXPECT_EQ(JsonMapper::ToObject<mapped::Profile>("").coin, 0);
}

TEST(JsonMapper, ReadingFailures) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Reading is stricter than JToken's AsInt: a number is refused when the field cannot hold it.
    // 256 is one above the limit of unsigned char, 3000000000 exceeds int's 2147483647, and 1.5 is
    // not cut to 1. The message names the type the token was read as and the field's type.
    const Case cases[] = {
        {R"({"coin": null})", "Can't assign null to an Instance of type int"},
        {R"({"coin": "abc"})", "Can't assign value 'abc' (type std::string) to type int"},
        {R"({"coin": 1.5})", "Can't assign value '1.5' (type float) to type int"},
        {R"({"coin": 3000000000})", "Can't assign value '3000000000' (type long) to type int"},
        {R"({"level": 256})", "Can't assign value '256' (type int) to type unsigned char"},
        {R"({"vip": 1})", "Can't assign value '1' (type int) to type bool"},
        {R"({"grade": "AB"})", "Can't assign value 'AB' (type std::string) to type char"},
        {R"({"coin": [1]})", "Type int can't act as an array"},
        {R"({"coin": {}})", "Type int can't act as an object"},
        {R"({"daily": [1]})", "Type mapped::Reward can't act as an array"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Message([&] { JsonMapper::ToObject<mapped::Profile>(c.text); }), c.message)
            << c.text;
    // Null is the empty value of what is held by reference in the original model.
    auto p =
        JsonMapper::ToObject<mapped::Profile>(R"({"name": null, "stars": null, "best": null})");
    // Null replaces the initial value "guest", whereas a missing name would have kept it.
    EXPECT_EQ(p.name, "");
    EXPECT_TRUE(p.stars.empty());
    EXPECT_FALSE(p.best.has_value());
}

TEST(JsonMapper, UnknownMembersFailWhenNotSkipped) {
    kj::JsonReader reader(std::string_view(R"({"coin": 1, "bogus": 2})"));
    // Skipping is on unless changed, so it has to be switched off before the reader is passed to
    // ToObject.
    reader.SetSkipNonMembers(false);
    EXPECT_EQ(Message([&] { JsonMapper::ToObject<mapped::Profile>(reader); }),
              "The type mapped::Profile doesn't have the property 'bogus'");
}

TEST(JsonMapper, DepthLimit) {
    EXPECT_EQ(Message([] { JsonMapper::ToJson(Chain(50)); }), "(no error)");
    const std::string tooDeepOut = Message([] { JsonMapper::ToJson(Chain(60)); });
    EXPECT_EQ(
        tooDeepOut.rfind("Max allowed object depth reached while trying to export from type ", 0),
        0u);
    EXPECT_NE(tooDeepOut.find("mapped::Node"), std::string::npos);
    std::string deep;
    for (int i = 0; i < 60; ++i) deep += "{\"kids\":[";
    deep += std::string(60, ']');  // never reached: the limit comes first
    const std::string tooDeepIn = Message([&] { JsonMapper::ToObject<mapped::Node>(deep); });
    EXPECT_EQ(
        tooDeepIn.rfind("Max allowed object depth reached while trying to import to type ", 0), 0u);
    // The deepest chain that is written here must also be readable, so that the mapper can load
    // its own output.
    std::string ok = JsonMapper::ToJson(Chain(50));
    EXPECT_EQ(JsonMapper::ToJson(JsonMapper::ToObject<mapped::Node>(ok)), ok);
}

TEST(JsonMapper, CustomExportersAndImporters) {
    EXPECT_EQ(Message([] {
                  JsonMapper::ToJson(std::vector<mapped::Point>{{1, 2}});
              }),
              "Type mapped::Point has no JSON fields or exporter");
    // An exporter writes its value straight to the writer: Point{1, 2} becomes the string "1,2".
    JsonMapper::RegisterExporter<mapped::Point>([](const mapped::Point& p, kj::JsonWriter& w) {
        w.Write(std::to_string(p.x) + "," + std::to_string(p.y));
    });
    // An importer is chosen by the JSON value's type and the target type together, here string to
    // Point. For "3,4" the comma is at index 1, so x comes from "3" and y from "4".
    JsonMapper::RegisterImporter<std::string, mapped::Point>([](const std::string& s) {
        mapped::Point p;
        p.x = std::stoi(s.substr(0, s.find(',')));
        p.y = std::stoi(s.substr(s.find(',') + 1));
        return p;
    });
    // Takes over a conversion that the mapper refuses by itself: 300 does not fit uint8_t, and 300
    // % 256 gives 44.
    JsonMapper::RegisterImporter<int32_t, uint8_t>(
        [](const int32_t& v) { return static_cast<uint8_t>(v % 256); });
    std::string text = JsonMapper::ToJson(std::vector<mapped::Point>{{1, 2}, {3, 4}});
    EXPECT_EQ(text, R"(["1,2","3,4"])");
    auto points = JsonMapper::ToObject<std::vector<mapped::Point>>(text);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].y, 4);
    EXPECT_EQ(JsonMapper::ToObject<mapped::Profile>(R"({"level": 300})").level, 44);
    // Without this removal, the case {"level": 256} in ReadingFailures would yield 0 instead of
    // its error if it ran later.
    JsonMapper::UnregisterExporters();
    JsonMapper::UnregisterImporters();
    EXPECT_THROW(JsonMapper::ToJson(std::vector<mapped::Point>{{1, 2}}), kj::JsonException);
    EXPECT_THROW(JsonMapper::ToObject<mapped::Profile>(R"({"level": 300})"), kj::JsonException);
}

TEST(JsonMapper, TopLevelValueNeedsACollection) {
    // A bare value is refused because the writer needs an object or array first. A map with string
    // keys provides one, as it is written as a JSON object.
    EXPECT_EQ(Message([] { JsonMapper::ToJson(5); }), "Can't add a value here");
    EXPECT_EQ((JsonMapper::ToJson(std::map<std::string, std::vector<int>>{{"a", {1}}})),
              R"({"a":[1]})");
    kj::JsonWriter w;
    // Set before writing, since the layout is produced while the values go into the writer: tabs,
    // line breaks and a space after each colon.
    w.SetPrettyPrint(true);
    JsonMapper::ToJson(mapped::Reward{"x", 1}, w);
    EXPECT_EQ(w.ToString(), "{\n\t\"item\": \"x\",\n\t\"count\": 1\n}");
}
