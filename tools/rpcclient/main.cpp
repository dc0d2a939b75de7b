// rpcclient: sends one request to a JSON-RPC WebSocket server with the game's own client and
// prints the response frame.
//
//   rpcclient URL ACTION [PARAM-JSON] [--key K --iv V] [--ca FILE] [--log]
//
// Exit status: 0 the server answered with success, 1 it answered with an error, 2 a transport
// failure or time-out (the client's error text goes to stderr), 3 bad arguments.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/online/rpc/WsClient.h"
#include "json/JObject.h"

namespace {

using kitbase::rpc::RPCResp;
using kitbase::rpc::WsClient;

struct Options {
    std::string url;
    std::string action;
    std::optional<kitbase::json::JObject> param;
    std::string key;
    std::string iv;
    std::string caFile;
    bool log = false;
};

int Usage(const std::string& why) {
    if (!why.empty()) std::cerr << "rpcclient: " << why << "\n";
    std::cerr << "usage: rpcclient URL ACTION [PARAM-JSON] [--key K --iv V] [--ca FILE] [--log]\n"
                 "  URL         ws://host[:port]/path or wss://... (certificate and host checked)\n"
                 "  ACTION      Module.Method\n"
                 "  PARAM-JSON  the request's parameter object\n"
                 "  --key --iv  AES key and IV texts: frames are enciphered\n"
                 "  --ca FILE   extra trusted certificates (PEM) for wss://\n"
                 "  --log       the client's traffic lines on stderr\n"
                 "exit: 0 success, 1 the server's error, 2 transport error or time-out\n";
    return 3;
}

std::optional<Options> Parse(int argc, char** argv, std::string& why) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                why = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--key") {
            if (!value(o.key)) return std::nullopt;
        } else if (arg == "--iv") {
            if (!value(o.iv)) return std::nullopt;
        } else if (arg == "--ca") {
            if (!value(o.caFile)) return std::nullopt;
        } else if (arg == "--log") {
            o.log = true;
        } else if (arg == "--help" || arg == "-h") {
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() < 2 || positional.size() > 3) {
        why = "URL and ACTION are needed";
        return std::nullopt;
    }
    if (o.key.empty() != o.iv.empty()) {
        why = "--key and --iv go together";
        return std::nullopt;
    }
    o.url = positional[0];
    o.action = positional[1];
    if (positional.size() == 3) {
        o.param = kitbase::json::JObject::Parse(positional[2]);
        if (!o.param) {
            why = "PARAM-JSON is not a JSON object";
            return std::nullopt;
        }
    }
    return o;
}

// Steps frames on the wall clock until done() holds or the client gives up on its own (it
// fails a request after its time-out, and a connection attempt ends in a close).
template <class Done>
void Pump(Done done) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!done()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto now = Clock::now();
        engine::Engine::Step(std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

int Run(const Options& o) {
    engine::Log::SetQuiet(!o.log);
    WsClient* client = WsClient::Create();
    client->URL = o.url;
    client->EncryptKey = o.key;
    client->EncryptIV = o.iv;
    client->CAFile = o.caFile;
    client->WriteLog = o.log;

    bool opened = false, closed = false;
    client->OnConnected.AddListener([&] { opened = true; });
    client->OnClosed.AddListener([&] { closed = true; });
    client->Connect();
    if (!client->IsEnabled()) {
        std::cerr << "rpcclient: not a ws:// or wss:// address: " << o.url << "\n";
        return 2;
    }
    Pump([&] { return opened || closed; });
    if (!opened) {
        std::cerr << "rpcclient: " << WsClient::ERR_OFFLINE << " (cannot connect to " << o.url
                  << ")\n";
        return 2;
    }

    std::optional<RPCResp> answer;
    client->Req(o.action, o.param, [&](const RPCResp& resp) { answer = resp; });
    Pump([&] { return answer.has_value(); });
    if (answer->IsNetErr) {
        std::cerr << "rpcclient: " << answer->Error.value_or("") << "\n";
        return 2;
    }
    std::cout << answer->ToJson().ToString() << "\n";
    return answer->Success() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string why;
    std::optional<Options> options = Parse(argc, argv, why);
    if (!options) return Usage(why);
    engine::EngineInstance engine;
    const int code = Run(*options);
    std::cout.flush();
    return code;
}
