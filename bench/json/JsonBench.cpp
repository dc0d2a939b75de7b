// Parse and write speed of the project's JSON against RapidJSON (DOM), nlohmann/json and
// simdjson (DOM parse only) on a game-table-like document, a mixed 2 MB document and the game's
// own tables (1-40 KB: a text dictionary in English and in Chinese, the level table, the data
// table). Writing is compared with two RapidJSON writers: the ASCII one, whose output is
// byte-identical to ours (non-ASCII escaped as \uXXXX), and the default one, which writes UTF-8
// as it is and so does less work. Ends with one
// "ratio <parse|write> <document> vs <peer>: <peer time / our time>" line each.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "json/Json.h"

namespace kj = kitbase::json;

namespace {

// A "Data"-like table: named sheets of column keys and rows of numbers and short strings.
std::string MakeTable() {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> small(0, 999);
    std::uniform_real_distribution<double> frac(0, 100);
    const char* words[] = {"tile", "leaf", "moon", "star", "gem", "shell", "bell", "fish"};
    std::string s = "{";
    const char* sheets[] = {"Floor", "Level", "Item", "Reward"};
    for (int sheet = 0; sheet < 4; ++sheet) {
        if (sheet) s += ",";
        s.append("\"")
            .append(sheets[sheet])
            .append(
                "\":{\"Keys\":[\"id\",\"name\",\"layers\",\"time\",\"score\",\"weight\",\"icon\","
                "\"cost\"],\"Values\":[");
        for (int row = 0; row < 1500; ++row) {
            if (row) s += ",";
            char buf[256];
            std::snprintf(buf, sizeof buf, "[%d,\"%s_%d\",%d,%d,%.2f,%.3f,\"%s\",%d]", row,
                          words[small(rng) % 8], small(rng), small(rng) % 9, small(rng) * 3,
                          frac(rng), frac(rng) / 10, words[small(rng) % 8], small(rng) * 10);
            s += buf;
        }
        s += "]}";
    }
    s.append("}");
    return s;
}

// About 2 MB: deep objects, long number arrays, non-ASCII strings and escapes.
std::string MakeMixed() {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> any(0, 1 << 30);
    std::uniform_real_distribution<double> real(-1e6, 1e6);
    const char* texts[] = {"\xE6\x98\x9F\xE6\x98\x9F\xE4\xB9\x8B\xE7\x81\xAB",  // Chinese
                           "caf\xC3\xA9 cr\xC3\xA8me", "emoji \xF0\x9F\x98\x80\xF0\x9F\x8E\xB2",
                           "line\\nbreak \\\"quoted\\\" back\\\\slash \\u00e9\\t tab",
                           "plain ascii text of a moderate length for the usual case"};
    std::string s = "{\"sections\":[";
    int section = 0;
    while (s.size() < 2'000'000) {
        if (section) s += ",";
        s.append("{\"id\":").append(std::to_string(section)).append(",\"deep\":");
        for (int d = 0; d < 24; ++d) s.append("{\"level").append(std::to_string(d)).append("\":");
        s.append("\"").append(texts[section % 5]).append("\"");
        for (int d = 0; d < 24; ++d) s += "}";
        s += ",\"ints\":[";
        for (int i = 0; i < 400; ++i)
            s.append(i ? "," : "").append(std::to_string(any(rng) - (1 << 29)));
        s += "],\"reals\":[";
        char buf[32];
        for (int i = 0; i < 200; ++i) {
            std::snprintf(buf, sizeof buf, "%s%.6g", i ? "," : "", real(rng));
            s += buf;
        }
        s += "],\"texts\":[";
        for (int i = 0; i < 40; ++i)
            s.append(i ? ",\"" : "\"").append(texts[(i + section) % 5]).append("\"");
        s += "],\"flags\":{\"on\":true,\"off\":false,\"none\":null}}";
        ++section;
    }
    s.append("]}");
    return s;
}

std::string ReadAsset(const char* path) {
    std::string s;
    if (FILE* f = std::fopen((std::string(TILESTACK_SOURCE_DIR "/assets/") + path).c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

struct Document {
    const char* name;
    std::string text;
};

const std::vector<Document>& Docs() {
    static const std::vector<Document> docs = {
        {"table", MakeTable()},
        {"mixed", MakeMixed()},
        {"text-en", ReadAsset("en/TarnText.json")},
        {"text-zh", ReadAsset("zh/ScriptText.json")},
        {"levels", ReadAsset("Levels.json")},
        {"data", ReadAsset("Data.json")},
    };
    return docs;
}

const std::string& Doc(int which) {
    return Docs()[static_cast<size_t>(which)].text;
}

void SetBytes(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void ParseOurs(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(kj::JToken::Parse(text));
    SetBytes(state, text.size());
}

void ParseRapid(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document d;
        d.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(d.HasParseError());
    }
    SetBytes(state, text.size());
}

void ParseNlohmann(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    SetBytes(state, text.size());
}

void ParseSimdjson(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    simdjson::dom::parser parser;
    simdjson::padded_string padded(text);
    for (auto _ : state) {
        auto doc = parser.parse(padded);
        benchmark::DoNotOptimize(doc.error());
    }
    SetBytes(state, text.size());
}

void WriteOurs(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    kj::JToken tree = *kj::JToken::Parse(text);
    for (auto _ : state) benchmark::DoNotOptimize(tree.ToString());
    SetBytes(state, text.size());
}

void WriteRapidDefault(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    rapidjson::Document d;
    d.Parse(text.data(), text.size());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        d.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    SetBytes(state, text.size());
}

void WriteRapid(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    rapidjson::Document d;
    d.Parse(text.data(), text.size());
    for (auto _ : state) {
        // ASCII output escapes non-ASCII text as \uXXXX, as ours does.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>> writer(
            buffer);
        d.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    SetBytes(state, text.size());
}

void WriteNlohmann(benchmark::State& state) {
    const std::string& text = Doc(static_cast<int>(state.range(0)));
    nlohmann::json j = nlohmann::json::parse(text);
    for (auto _ : state) benchmark::DoNotOptimize(j.dump(-1, ' ', true));
    SetBytes(state, text.size());
}

// Keeps the median time per iteration of every benchmark, by name.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Names look like "ParseOurs/0/repeats:7_median".
            std::string name = r.benchmark_name();
            size_t cut = name.find("/repeats:");
            if (cut == std::string::npos) continue;
            if (name.size() >= 7 && name.compare(name.size() - 7, 7, "_median") == 0)
                seconds[name.substr(0, cut)] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Each benchmark repeats; the ratios use the medians, which a busy machine disturbs least.
#define JSON_BENCH(f)                   \
    BENCHMARK(f)                        \
        ->DenseRange(0, 5)              \
        ->Unit(benchmark::kMicrosecond) \
        ->Repetitions(7)                \
        ->ReportAggregatesOnly(true)
JSON_BENCH(ParseOurs);
JSON_BENCH(ParseRapid);
JSON_BENCH(ParseNlohmann);
JSON_BENCH(ParseSimdjson);
JSON_BENCH(WriteOurs);
JSON_BENCH(WriteRapid);
JSON_BENCH(WriteRapidDefault);
JSON_BENCH(WriteNlohmann);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("documents:");
    for (const Document& d : Docs()) std::printf(" %s %zu bytes;", d.name, d.text.size());
    std::printf("\n");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    struct Peer {
        const char* op;
        const char* prefix;
        const char* name;
    };
    const Peer peers[] = {{"parse", "ParseRapid", "rapidjson"},
                          {"parse", "ParseNlohmann", "nlohmann"},
                          {"parse", "ParseSimdjson", "simdjson"},
                          {"write", "WriteRapid", "rapidjson-ascii (byte-identical output)"},
                          {"write", "WriteRapidDefault", "rapidjson-default (UTF-8 output)"},
                          {"write", "WriteNlohmann", "nlohmann"}};
    for (int d = 0; d < static_cast<int>(Docs().size()); ++d) {
        for (const Peer& p : peers) {
            std::string suffix = std::string("/").append(std::to_string(d));
            std::string ours = std::string(p.op) == "parse" ? "ParseOurs" : "WriteOurs";
            auto a = reporter.seconds.find(ours + suffix);
            auto b = reporter.seconds.find(p.prefix + suffix);
            if (a == reporter.seconds.end() || b == reporter.seconds.end()) continue;
            std::printf("ratio %s %s vs %s: %.2f\n", p.op, Docs()[static_cast<size_t>(d)].name,
                        p.name, b->second / a->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
