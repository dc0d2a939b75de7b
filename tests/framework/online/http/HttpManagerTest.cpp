/*
 * Runs the HTTP manager frame by frame against local peers and checks which callbacks come, in
 * which order and with what error text. Two clocks are at work: the time handed to Engine::Step
 * moves the time-outs, while the transfers themselves need real time. StepUntil therefore steps by
 * zero and sleeps, and the time-out tests make large steps without waiting. Callbacks write into
 * lists local to each test, and the fixture gathers the log lines for the tests that look at them.
 */
#include "framework/online/http/HttpManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/net/LocalPeers.h"
#include "tests/support/TempFolder.h"

namespace kitbase::http {
namespace {

using testing::HasSubstr;
using testing_support::LocalServer;
using testing_support::RawSocket;

// A copy of what a response callback was given, so it can be checked after the callback has
// returned. An error of nullopt means success, which is not the same as an empty text.
struct Reply {
    std::optional<std::string> error;
    std::string text;
    long status = 0;
};

class HttpManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // The sink still receives lines while the log is quiet. Each string_view is copied into a
        // string of its own, because the viewed text need not outlive the call.
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
        engine::PlatformOptions options;
        options.dataDir = folder_.Path().string();
        options.logFile = false;
        engine::Platform::Start(options);
    }
    void TearDown() override {
        // The engine goes down before the platform, and the sink is removed last, so lines logged
        // during shutdown still have a live lines_ to go to.
        engine::Engine::Shutdown();
        engine::Platform::Stop();
        engine::Log::RemoveSink(sink_);
    }

    // Frames without moving time, with short real sleeps, until pred holds (bounded).
    bool StepUntil(const std::function<bool()>& pred) {
        // 4000 rounds of 5 ms give a transfer at least 20 s. The condition is tested after a step,
        // so one frame runs even if it already holds.
        for (int i = 0; i < 4000; ++i) {
            engine::Engine::Step(0.0f);
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // The returned callback refers to the caller's list, which must live until the request has
    // answered or no more frames are run.
    OnHttpResponse Record(std::vector<Reply>& replies) {
        return [&replies](const std::optional<std::string>& error, const engine::HttpRequest& www) {
            replies.push_back({error, www.Text(), www.StatusCode()});
        };
    }

    testing_support::TempFolder folder_;
    engine::EngineInstance engine_;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

TEST_F(HttpManagerTest, LivesOnAKeptNodeMadeOnFirstUse) {
    HttpManager* ins = HttpManager::Ins();
    ASSERT_NE(ins, nullptr);
    EXPECT_EQ(ins->node()->Name(), "HttpManager(Auto)");
    EXPECT_TRUE(engine::SceneManager::IsDontDestroyOnLoad(ins->node()));
    EXPECT_EQ(HttpManager::Ins(), ins);
    // Destroying the node leaves the earlier pointer dead; Ins has to notice this and make a new
    // manager instead of handing out the old one.
    engine::DestroyImmediate(ins->node());
    HttpManager* again = HttpManager::Ins();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive());
    // Counting the root nodes shows that the replacement did not leave a second node of the same
    // name behind.
    int named = 0;
    for (engine::Node* root : engine::SceneManager::GetRootNodes()) {
        if (root->Name() == "HttpManager(Auto)") ++named;
    }
    EXPECT_EQ(named, 1);
}

TEST_F(HttpManagerTest, AnswersAndErrorTextsReachTheCaller) {
    LocalServer server;
    server.Http().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("fine", "text/plain");
    });
    server.Http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such page", "text/plain");
    });
    server.Http().Get("/broken",
                      [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.Start();
    RawSocket refused(false);

    struct Case {
        std::string url;
        std::optional<std::string> error;  // "*" : any non-empty text
        std::string text;
    };
    const Case cases[] = {{server.Url("/ok"), std::nullopt, "fine"},
                          {server.Url("/missing"), "HTTP 404", "no such page"},
                          {server.Url("/broken"), "HTTP 500", ""},
                          {refused.Url("/"), "*", ""}};
    for (const Case& c : cases) {
        std::vector<Reply> replies;
        std::vector<float> progress;
        HttpManager::SimpleGet(c.url, Record(replies), [&](float p) { progress.push_back(p); });
        ASSERT_TRUE(StepUntil([&] { return !replies.empty(); })) << c.url;
        ASSERT_EQ(replies.size(), 1u);
        // An empty optional never equals a text, so the success case goes to the else branch and
        // is compared as nullopt.
        if (c.error == "*") {
            ASSERT_TRUE(replies[0].error.has_value());
            EXPECT_FALSE(replies[0].error->empty());
            // The first letter is left out so that both "Connect" and "connect" match.
            EXPECT_THAT(*replies[0].error, HasSubstr("onnect")) << *replies[0].error;
        } else {
            EXPECT_EQ(replies[0].error, c.error) << c.url;
        }
        // An HTTP error does not hide the body: the 404 case gives "HTTP 404" together with "no
        // such page", and the 500 case has no body to give.
        EXPECT_EQ(replies[0].text, c.text);
        // Progress is reported once more after the response, and nothing repeats later.
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 1.0f);
        const size_t progressCalls = progress.size();
        engine::Engine::Step(0.0f);
        EXPECT_EQ(replies.size(), 1u);
        EXPECT_EQ(progress.size(), progressCalls);
        EXPECT_EQ(HttpManager::Ins()->PendingCount(), 0);
    }
}

TEST_F(HttpManagerTest, PostSendsTheFormAndNeverLogsIt) {
    // Verbose output is switched on for the time of the request, so the search for secrets below
    // covers those lines too.
    engine::Log::SetVerbose(true);
    LocalServer server;
    // Filled in by the server's handler and read only after the reply has arrived.
    std::string user, pass;
    server.Http().Post("/login", [&](const httplib::Request& req, httplib::Response& res) {
        user = req.get_param_value("user");
        pass = req.get_param_value("password");
        res.status = 403;
        res.set_content("denied", "text/plain");
    });
    server.Start();

    std::vector<Reply> replies;
    HttpManager::SimplePost(
        server.Url("/login?token=tok3n-value"), {{"user", "ann"}, {"password", "s3cret-pw"}},
        [&](const std::optional<std::string>& error, const engine::HttpRequest&) {
            replies.push_back({error, "", 0});
            // The reply is stored before the throw, so StepUntil can still end. The exception must
            // not leave Step; its text has to turn up in the log instead.
            throw std::runtime_error("caller failed");
        },
        nullptr);
    ASSERT_TRUE(StepUntil([&] { return !replies.empty(); }));
    engine::Log::SetVerbose(false);
    EXPECT_EQ(user, "ann");
    EXPECT_EQ(pass, "s3cret-pw");
    EXPECT_EQ(replies[0].error, "HTTP 403");
    bool loggedFailure = false;
    for (const std::string& line : lines_) {
        EXPECT_THAT(line, testing::Not(HasSubstr("s3cret-pw")));
        EXPECT_THAT(line, testing::Not(HasSubstr("tok3n-value")));
        if (line.find("caller failed") != std::string::npos) loggedFailure = true;
    }
    EXPECT_TRUE(loggedFailure);
}

TEST_F(HttpManagerTest, TimeOutsCountRealTimeAndCancelTheTransfer) {
    RawSocket silent(true);  // accepts and never answers
    std::vector<Reply> simple, custom, never;
    std::vector<float> customProgress;
    // Three limits side by side: SimpleGet has its own of 20 s, the second request gives 2 s, and
    // the negative value of the third means none. The steps below add up to 1.5, 2.0, 19.75, 20.0
    // and 1020 s. These sums are exact in floating point, so the "reached counts" checks do not
    // hang on rounding.
    HttpManager::SimpleGet(silent.Url("/a"), Record(simple), nullptr);
    HttpManager::Get(
        silent.Url("/b"), Record(custom), [&](float p) { customProgress.push_back(p); }, 2.0f);
    HttpManager::Get(silent.Url("/c"), Record(never), nullptr, -1.0f);
    engine::Engine::Step(1.5f);
    EXPECT_TRUE(custom.empty());
    engine::Engine::Step(0.5f);  // 2.0 s: reached counts
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0].error, "TimeOut");
    EXPECT_EQ(customProgress.size(), 2u);  // once waiting, once after the response
    EXPECT_TRUE(simple.empty());
    engine::Engine::Step(17.75f);
    EXPECT_TRUE(simple.empty());
    engine::Engine::Step(0.25f);  // 20 s
    ASSERT_EQ(simple.size(), 1u);
    EXPECT_EQ(simple[0].error, "TimeOut");
    engine::Engine::Step(1000.0f);
    EXPECT_TRUE(never.empty());
    EXPECT_EQ(custom.size(), 1u);
    EXPECT_EQ(simple.size(), 1u);
    // The timed-out transfers were cancelled; only the one without a time-out is still open.
    EXPECT_EQ(HttpManager::Ins()->PendingCount(), 1);
    EXPECT_EQ(engine::HttpRequest::ActiveCount(), 1);
}

TEST_F(HttpManagerTest, AFinishedRequestWinsOverItsTimeOut) {
    LocalServer server;
    server.Http().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("fine", "text/plain");
    });
    server.Start();
    std::vector<Reply> replies;
    // The polling below takes real time but runs no frame, so the 1 s limit has not begun to run
    // down. The single step then finds the request both finished and out of time, and nullopt
    // instead of "TimeOut" shows that the finish is looked at first.
    HttpManager::Get(server.Url("/ok"), Record(replies), nullptr, 1.0f);
    ASSERT_TRUE(engine::HttpRequest::PollUntilIdle(20.0));  // finished, not yet walked
    engine::Engine::Step(1.0f);                             // and its time-out is reached
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].error, std::nullopt);
    EXPECT_EQ(replies[0].text, "fine");
}

TEST_F(HttpManagerTest, AThrowingCallbackStopsNothingAndNothingRepeats) {
    RawSocket silent(true);
    std::vector<std::string> order;
    std::vector<float> queuedProgress;
    // The name is captured by value because the inner callback outlives this call; the list is
    // captured by reference so that all callbacks share one order.
    auto throwing = [&](const std::string& name) {
        return [&order, name](const std::optional<std::string>&, const engine::HttpRequest&) {
            order.push_back(name);
            throw std::runtime_error("boom " + name);
        };
    };
    HttpManager::Get(silent.Url("/1"), throwing("first"), nullptr, 1.0f);
    HttpManager::Get(
        silent.Url("/2"),
        [&](const std::optional<std::string>& error, const engine::HttpRequest&) {
            order.push_back("second " + error.value_or(""));
            // Queued inside a callback: looked at in this same pass.
            HttpManager::Get(
                silent.Url("/4"), nullptr, [&](float p) { queuedProgress.push_back(p); }, -1.0f);
        },
        nullptr, 1.0f);
    // Throws an int, which a handler for std::exception alone would let through. This request
    // fails twice in one pass, first in its response callback and then in its progress callback.
    HttpManager::Get(
        silent.Url("/3"), throwing("third"), [](float) { throw 7; }, 1.0f);
    engine::Engine::Step(1.0f);
    EXPECT_THAT(order, testing::ElementsAre("first", "second TimeOut", "third"));
    // The request queued in the callback has no time-out and stays open, so it reports once in
    // this pass and once in each of the two later frames, 3 in all.
    EXPECT_EQ(queuedProgress.size(), 1u);
    engine::Engine::Step(1.0f);
    engine::Engine::Step(1.0f);
    // Each timed-out request was dropped after its one answer, even where its callback threw.
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(queuedProgress.size(), 3u);
    int failures = 0;
    for (const std::string& line : lines_) {
        if (line.find("callback failed") != std::string::npos) ++failures;
    }
    EXPECT_EQ(failures, 3);  // two response callbacks and one progress callback
}

}  // namespace
}  // namespace kitbase::http
