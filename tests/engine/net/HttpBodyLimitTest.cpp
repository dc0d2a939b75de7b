// A response body has a size cap per request, and a transfer that stops moving ends: a large or
// endless answer costs at most the cap in memory and fails that request only.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/net/HttpRequest.h"
#include "tests/engine/net/LocalPeers.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing_support::Gate;
using testing_support::LocalServer;

constexpr double kWait = 30.0;  // a bound for broken code, never reached by working code

// "/fixed/N": N bytes with a Content-Length; "/chunked/N": N bytes without one.
void ServeSizes(LocalServer& server) {
    // N comes from the first capture group of the route, so the path alone sets the size. The body
    // is built whole before it is sent, which means the server also holds N bytes in memory.
    server.Http().Get(R"(/fixed/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoull(req.matches[1]), 'f'), "application/octet-stream");
    });
    server.Http().Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const size_t total = std::stoull(req.matches[1]);
        res.set_chunked_content_provider(
            "application/octet-stream",
            [total, sent = size_t(0)](size_t, httplib::DataSink& sink) mutable {
                // The count lives inside the mutable lambda and carries over between calls, one
                // chunk per call. For /chunked/300000 that makes four chunks of 65536 bytes and a
                // last one of 37856, and the next call ends the body.
                if (sent >= total) {
                    sink.done();
                    return true;
                }
                const std::string chunk(std::min<size_t>(total - sent, 1 << 16), 'c');
                sent += chunk.size();
                // A false result from write, as when the client has hung up at its cap, ends the
                // provider early.
                return sink.write(chunk.data(), chunk.size());
            });
    });
}

TEST(HttpBodyLimit, AnswersPastTheCapFailWithAClearError) {
    LocalServer server;
    ServeSizes(server);
    server.Start();
    struct Case {
        std::string path;
        uint64_t cap;
        bool fits;
    };
    // A body of exactly the cap still fits, and one byte more fails. In the last case three chunks
    // make 196608 bytes, still under 200000, so the cap is passed only after much of the body has
    // already been accepted.
    const Case cases[] = {
        {"/fixed/100", 100, true},   {"/fixed/101", 100, false},
        {"/chunked/100", 100, true}, {"/chunked/5000000", 100, false},
        {"/fixed/0", 1, true},       {"/chunked/300000", 200000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " cap " + std::to_string(c.cap));
        auto request = HttpRequest::Get(server.Url(c.path), {.maxBodyBytes = c.cap});
        ASSERT_TRUE(request->WaitUntilDone(kWait));
        if (c.fits) {
            EXPECT_EQ(request->Error(), "");
            // The expected size is read back from the path: for "/fixed/100" the last slash is at
            // index 6, which leaves "100".
            EXPECT_EQ(request->Bytes().size(), std::stoull(c.path.substr(c.path.rfind('/') + 1)));
        } else {
            EXPECT_EQ(request->Error(), "response larger than " + std::to_string(c.cap) + " bytes");
            EXPECT_TRUE(request->Bytes().empty());  // nothing half-received is handed on
        }
    }
    // The same connection pool still serves the next request.
    auto after = HttpRequest::Get(server.Url("/fixed/10"));
    ASSERT_TRUE(after->WaitUntilDone(kWait));
    EXPECT_EQ(after->Error(), "");
    EXPECT_EQ(after->Text(), "ffffffffff");
}

TEST(HttpBodyLimit, EveryRequestHasTheDefaultCap) {
    LocalServer server;
    ServeSizes(server);
    server.Start();
    const uint64_t cap = HttpOptions::kDefaultMaxBodyBytes;
    // One byte over the default is the smallest body that must fail. It is asked for once without
    // a Content-Length and once with it, since a client can refuse the second from its headers but
    // must count the first.
    auto endless = HttpRequest::Get(server.Url("/chunked/" + std::to_string(cap + 1)));
    auto announced = HttpRequest::Get(server.Url("/fixed/" + std::to_string(cap + 1)));
    ASSERT_TRUE(endless->WaitUntilDone(kWait));
    EXPECT_EQ(endless->Error(), "response larger than " + std::to_string(cap) + " bytes");
    ASSERT_TRUE(announced->WaitUntilDone(kWait));
    EXPECT_EQ(announced->Error(), "response larger than " + std::to_string(cap) + " bytes");
    auto zero = HttpRequest::Get(server.Url("/fixed/5"), {.maxBodyBytes = 0});  // 0: the default
    ASSERT_TRUE(zero->WaitUntilDone(kWait));
    EXPECT_EQ(zero->Text(), "fffff");
}

TEST(HttpBodyLimit, AStalledTransferEndsButASlowOneArrives) {
    LocalServer server;
    Gate gate;
    server.Http().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(10, "text/plain",
                                 [&](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0) return sink.write("half!", 5);
                                     // Five of the ten announced bytes are out by now, so the
                                     // client is owed more and sees only silence.
                                     gate.Wait();
                                     return false;
                                 });
    });
    server.Http().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "text/plain", [n = 0](size_t, httplib::DataSink& sink) mutable {
                if (n == 30) {
                    sink.done();
                    return true;
                }
                // Thirty bytes at 50 ms each take at least 1.5 seconds, longer than the one-second
                // stall limit. The request passes only if that limit measures missing progress and
                // not total time.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ++n;
                return sink.write("s", 1);
            });
    });
    server.Start();
    auto stalled = HttpRequest::Get(server.Url("/stall"), {.stallSeconds = 1});
    auto slow = HttpRequest::Get(server.Url("/slow"), {.stallSeconds = 1});
    ASSERT_TRUE(stalled->WaitUntilDone(kWait));
    // Only this part of curl's message is compared, as the rest carries the measured limits.
    EXPECT_THAT(stalled->Error(), HasSubstr("too slow"));
    ASSERT_TRUE(slow->WaitUntilDone(kWait));
    EXPECT_EQ(slow->Error(), "");
    EXPECT_EQ(slow->Text(), std::string(30, 's'));
    gate.Open();
}

}  // namespace
}  // namespace engine
