// Round trips of a small request over loopback: the game's WsClient against the same loop
// written directly on Beast's synchronous stream, in the clear and with AES-enciphered frames.
// Both loops write and read the same frames (compact JSON, enciphered in the second pair) and
// parse the answer, against one Beast echo server on its own thread; so what the ratio shows
// is the client's own machinery: its network thread and the hand-over of every received frame
// to the main thread, served once per engine frame (here frames are stepped back to back).
// Ends with "ratio rpc round-trips vs bare-beast <plain|enciphered>: <ours / bare>".

#include <benchmark/benchmark.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/online/rpc/WsClient.h"
#include "framework/security/AESUtil.h"
#include "json/JObject.h"
#include "tests/engine/net/WsTestServer.h"

namespace {

using kitbase::json::JObject;
using kitbase::rpc::RPCResp;
using kitbase::rpc::WsClient;
using kitbase::security::AESUtil;

constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

std::string Seal(const std::string& text, bool enciphered) {
    return enciphered ? AESUtil::Encrypt(text, kKey, kIv) : text;
}
std::string Open(const std::string& text, bool enciphered) {
    return enciphered ? AESUtil::Decrypt(text, kKey, kIv) : text;
}

// Answers every "Req" with its parameters; one server per framing, made on first use.
testing_support::WsTestServer& Server(bool enciphered) {
    auto make = [](bool enc) {
        testing_support::WsTestServer::Handlers h;
        h.onText = [enc](const testing_support::WsTestServer::ConnPtr& c, const std::string& t) {
            JObject frame = JObject::OptParse(Open(t, enc));
            JObject answer{{"T", "Resp"}, {"ID", frame["ID"]}, {"P", frame["P"]}};
            c->Send(Seal(answer.ToString(), enc));
        };
        return std::make_unique<testing_support::WsTestServer>(h);
    };
    static auto plain = make(false);
    static auto sealed = make(true);
    return enciphered ? *sealed : *plain;
}

JObject Param() {
    return JObject{{"level", 12}, {"score", 3400}, {"name", "tile"}};
}

void RoundTripOurs(benchmark::State& state) {
    const bool enciphered = state.range(0) != 0;
    engine::EngineInstance engine;
    engine::Log::SetQuiet(true);
    WsClient* client = WsClient::Create();
    client->URL = Server(enciphered).Url("/rpc");
    if (enciphered) {
        client->EncryptKey = kKey;
        client->EncryptIV = kIv;
    }
    bool open = false;
    client->OnConnected.AddListener([&] { open = true; });
    client->Connect();
    while (!open) engine::Engine::Step(0);
    int64_t steps = 0;
    bool failed = false;
    for (auto _ : state) {
        bool done = false;
        client->Req("Bench.Echo", Param(), [&](const RPCResp& resp) {
            done = true;
            failed = failed || !resp.Success();
        });
        while (!done) {
            engine::Engine::Step(0);
            ++steps;
        }
    }
    if (failed) state.SkipWithError("a request failed");
    state.counters["frames/trip"] =
        benchmark::Counter(static_cast<double>(steps) / static_cast<double>(state.iterations()));
    client->Close();
    engine::Engine::Step(0);
}

void RoundTripBeast(benchmark::State& state) {
    namespace net = boost::asio;
    namespace beast = boost::beast;
    const bool enciphered = state.range(0) != 0;
    net::io_context io;
    beast::websocket::stream<net::ip::tcp::socket> ws(io);
    net::ip::tcp::resolver resolver(io);
    const auto port = std::to_string(Server(enciphered).Port());
    net::connect(ws.next_layer(), resolver.resolve("127.0.0.1", port));
    ws.handshake("127.0.0.1:" + port, "/rpc");
    ws.text(true);
    beast::flat_buffer buffer;
    int32_t id = 0;
    bool failed = false;
    for (auto _ : state) {
        JObject req{{"T", "Req"}, {"ID", ++id}, {"A", "Bench.Echo"}, {"P", Param()}};
        ws.write(net::buffer(Seal(req.ToString(), enciphered)));
        buffer.clear();
        ws.read(buffer);
        JObject resp = JObject::OptParse(Open(beast::buffers_to_string(buffer.data()), enciphered));
        failed = failed || resp["ID"].OptInt(0) != id;
    }
    if (failed) state.SkipWithError("an answer did not match");
    ws.close(beast::websocket::close_code::normal);
}

// Keeps the median time per iteration of every benchmark, by name.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // "RoundTripOurs/0/min_time:0.500/repeats:5_median"
            std::string name = r.benchmark_name();
            size_t cut = std::min(name.find("/min_time:"), name.find("/repeats:"));
            if (cut == std::string::npos) continue;
            if (name.size() >= 7 && name.compare(name.size() - 7, 7, "_median") == 0)
                seconds[name.substr(0, cut)] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

#define RPC_BENCH(f)                    \
    BENCHMARK(f)                        \
        ->Arg(0)                        \
        ->Arg(1)                        \
        ->Unit(benchmark::kMicrosecond) \
        ->MinTime(0.5)                  \
        ->Repetitions(5)                \
        ->ReportAggregatesOnly(true)
RPC_BENCH(RoundTripOurs);
RPC_BENCH(RoundTripBeast);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* framing[] = {"plain", "enciphered"};
    for (int e = 0; e < 2; ++e) {
        const std::string suffix = "/" + std::to_string(e);
        auto ours = reporter.seconds.find("RoundTripOurs" + suffix);
        auto bare = reporter.seconds.find("RoundTripBeast" + suffix);
        if (ours == reporter.seconds.end() || bare == reporter.seconds.end()) continue;
        // Round trips per second are the inverse of the time per trip.
        std::printf("ratio rpc round-trips vs bare-beast %s: %.2f\n", framing[e],
                    bare->second / ours->second);
    }
    benchmark::Shutdown();
    return 0;
}
