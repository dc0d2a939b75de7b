/*
 * Runs HttpRequest against real local peers: a LocalServer where an answer is needed, and a
 * RawSocket where the peer must stay silent or refuse. A test registers its handlers, calls
 * Start(), creates a request, drives it with WaitUntilDone(), PollUntilIdle() or PollAll(), and
 * then reads the result. ActiveCount() is static and so shared between requests, which is why a
 * test that checks it depends on earlier requests having ended.
 */
#include "engine/net/HttpRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/net/LocalPeers.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing_support::Gate;
using testing_support::LocalServer;
using testing_support::RawSocket;

constexpr double kWait = 20.0;  // a bound for broken code, never reached by working code

TEST(HttpRequest, GetReceivesTheBody) {
    LocalServer server;
    server.Http().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello world", "text/plain");
    });
    server.Start();

    auto request = HttpRequest::Get(server.Url("/hello"));
    // Creating a request does not wait for its answer, so this check has to come before the wait.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(request->WaitUntilDone(kWait));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Text(), "hello world");
    EXPECT_EQ(request->Bytes().size(), 11u);
    EXPECT_EQ(request->Progress(), 1.0f);
    // The finished request no longer counts as active, although its handle is still held here.
    EXPECT_EQ(HttpRequest::ActiveCount(), 0);
}

TEST(HttpRequest, PostFormSendsEscapedFieldsInOrder) {
    LocalServer server;
    // The handler fills these from a server thread. The test reads them only after the answer has
    // arrived, which is after the handler has written them.
    std::string body, contentType, pass, name;
    server.Http().Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        pass = req.get_param_value("pass");
        name = req.get_param_value("\xe5\x90\x8d");
        res.set_content("ok", "text/plain");
    });
    server.Start();

    // The second value holds characters with a meaning of their own in a form body, where a bare &
    // would start a new field and a bare + would be read back as a space. The last pair is UTF-8,
    // and the empty value must still send its name.
    HttpFields fields = {{"user", "ann marie"},
                         {"pass", "p&ss=w/rd?+"},
                         {"empty", ""},
                         {"\xe5\x90\x8d", "\xe5\x80\xa4"}};
    auto request = HttpRequest::PostForm(server.Url("/form"), fields, {.timeoutSeconds = kWait});
    ASSERT_TRUE(request->WaitUntilDone(kWait));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "ok");
    // The raw body pins the order and the exact escapes, such as %20 for a space and one %XX for
    // each UTF-8 byte. The checks on pass and name below show that a server decodes it to the
    // original values.
    EXPECT_EQ(body, "user=ann%20marie&pass=p%26ss%3Dw%2Frd%3F%2B&empty=&%E5%90%8D=%E5%80%A4");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(pass, "p&ss=w/rd?+");
    EXPECT_EQ(name, "\xe5\x80\xa4");
}

TEST(HttpRequest, PostRawSendsBytesAndHeaders) {
    LocalServer server;
    std::string contentType, token;
    server.Http().Post("/raw", [&](const httplib::Request& req, httplib::Response& res) {
        contentType = req.get_header_value("Content-Type");
        token = req.get_header_value("X-Token");
        res.set_content(req.body, "application/octet-stream");  // echo
    });
    server.Start();

    // The length is given because the payload starts with a zero byte, where a plain C string
    // would end. It counts 2 bytes, 13 of JSON and a final 0xff, 16 in all.
    std::string payload("\x00\x01{\"json\":true}\xff", 16);
    // Headers go in by two ways, the argument after the payload and the options, and both sets
    // must reach the server.
    auto request = HttpRequest::PostRaw(server.Url("/raw"), payload,
                                        {{"Content-Type", "application/octet-stream"}},
                                        {.headers = {{"X-Token", "abc 123"}}});
    ASSERT_TRUE(request->WaitUntilDone(kWait));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), payload);
    EXPECT_EQ(contentType, "application/octet-stream");
    EXPECT_EQ(token, "abc 123");
}

TEST(HttpRequest, StatusAndRedirects) {
    LocalServer server;
    auto& http = server.Http();
    http.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such page", "text/plain");
    });
    http.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    http.Get("/moved",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/target"); });
    http.Get("/target", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("arrived", "text/plain");
    });
    http.Get("/loop",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server.Start();

    struct Case {
        const char* path;
        const char* error;  // the whole text, or a part of curl's message
        long status;
        const char* body;
    };
    // An HTTP error status sets Error() but keeps the body readable. The loop ends when curl gives
    // up following it, so the status left is the 302 of the last redirect.
    const Case cases[] = {
        {"/missing", "HTTP 404", 404, "no such page"},
        {"/broken", "HTTP 500", 500, ""},
        {"/moved", "", 200, "arrived"},
        {"/loop", "redirects", 302, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = HttpRequest::Get(server.Url(c.path));
        ASSERT_TRUE(request->WaitUntilDone(kWait));
        // Our own "HTTP nnn" texts and the empty string are compared whole. The empty one has to
        // be, because HasSubstr("") matches any error and would hide a failure.
        if (std::string(c.error).find("HTTP") == 0 || !*c.error) {
            EXPECT_EQ(request->Error(), c.error);
        } else {
            EXPECT_THAT(request->Error(), HasSubstr(c.error));
        }
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->Text(), c.body);
    }
}

TEST(HttpRequest, ServerThatNeverAnswersTimesOut) {
    RawSocket silent(true);
    // The kernel completes the connection, so the time runs out while waiting for an answer and
    // not while connecting. With no status line received, the status stays 0.
    auto request = HttpRequest::Get(silent.Url("/"), {.timeoutSeconds = 0.2});
    ASSERT_TRUE(request->WaitUntilDone(kWait));
    EXPECT_THAT(request->Error(), HasSubstr("timed out"));
    EXPECT_EQ(request->StatusCode(), 0);
}

TEST(HttpRequest, RefusedConnectionIsAnError) {
    // The socket stays bound without listening, which keeps the port reserved while connections to
    // it are refused.
    RawSocket closed(false);
    auto request = HttpRequest::Get(closed.Url("/"));
    ASSERT_TRUE(request->WaitUntilDone(kWait));
    // Leaving out the first letter matches both "Connect" and "connect" in curl's message.
    EXPECT_THAT(request->Error(), HasSubstr("onnect"));
    EXPECT_EQ(request->StatusCode(), 0);
}

TEST(HttpRequest, AbortEndsTheTransfer) {
    RawSocket silent(true);
    auto request = HttpRequest::Get(silent.Url("/"));
    // Gives the transfer a turn first, so that Abort() meets a request already under way.
    HttpRequest::PollAll();
    EXPECT_EQ(HttpRequest::ActiveCount(), 1);
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "aborted");
    // No poll comes between Abort() and these checks, so the abort must take full effect before it
    // returns.
    EXPECT_EQ(HttpRequest::ActiveCount(), 0);
    EXPECT_TRUE(HttpRequest::PollUntilIdle(kWait));
    request->Abort();  // no effect once done
    EXPECT_EQ(request->Error(), "aborted");
}

// Progress follows the announced length; a request dropped mid-transfer goes away cleanly.
TEST(HttpRequest, ProgressAndDroppingMidTransfer) {
    // Declared before the server, so the server's threads are joined before these go.
    Gate gate;
    const std::string data(1000, 'd');
    LocalServer server;
    server.Http().Get("/half", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(data.size(), "application/octet-stream",
                                 [&](size_t offset, size_t, httplib::DataSink& sink) {
                                     // The first call sends 500 of the 1000 announced bytes. The
                                     // next one comes with offset 500 and blocks until the gate
                                     // opens, which holds both transfers at exactly half.
                                     if (offset == 0) return sink.write(data.data(), 500);
                                     gate.Wait();
                                     return sink.write(data.data() + offset, data.size() - offset);
                                 });
    });
    server.Start();

    auto kept = HttpRequest::Get(server.Url("/half"));
    auto dropped = HttpRequest::Get(server.Url("/half"));
    // WaitUntilDone() cannot be used here, since neither request can finish while the gate is
    // shut. Polling goes on until both hold their first half, for at most 4000 rounds of 5 ms,
    // about 20 seconds.
    for (int i = 0; i < 4000 && (kept->Bytes().size() < 500 || dropped->Bytes().size() < 500);
         ++i) {
        HttpRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(kept->Bytes().size(), 500u);
    EXPECT_FALSE(kept->IsDone());
    EXPECT_FLOAT_EQ(kept->Progress(), 0.5f);

    // Letting go of the handle must end that transfer at once, with no poll in between, and leave
    // the other one able to finish.
    dropped.reset();
    EXPECT_EQ(HttpRequest::ActiveCount(), 1);
    gate.Open();
    ASSERT_TRUE(kept->WaitUntilDone(kWait));
    EXPECT_EQ(kept->Error(), "");
    EXPECT_EQ(kept->Text(), data);
    EXPECT_EQ(kept->Progress(), 1.0f);
}

TEST(HttpRequest, DroppedBeforeAnyAnswerIsCleanedUp) {
    RawSocket silent(true);
    auto request = HttpRequest::Get(silent.Url("/"));
    HttpRequest::PollAll();
    request.reset();
    EXPECT_EQ(HttpRequest::ActiveCount(), 0);
    // Polls once more after the request is gone, to show that nothing left behind still refers to
    // it.
    HttpRequest::PollAll();
}

TEST(HttpRequest, FileUrlsOnlyWhenAllowedAndOnlyForGet) {
    testing_support::TempFolder dir;
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // request reads it.
    std::ofstream(dir / "language.txt") << "English";
    std::string url = "file://" + (dir / "language.txt").string();

    auto refused = HttpRequest::Get(url);
    auto allowed = HttpRequest::Get(url, {.allowFileUrls = true});
    // The option opens file URLs to GET only, so this one must fail even with the option set.
    auto posted = HttpRequest::PostRaw(url, "x", {}, {.allowFileUrls = true});
    ASSERT_TRUE(HttpRequest::PollUntilIdle(kWait));
    // Only the presence of an error is checked for the refused requests, not its wording.
    EXPECT_NE(refused->Error(), "");
    EXPECT_EQ(allowed->Error(), "");
    EXPECT_EQ(allowed->Text(), "English");
    EXPECT_NE(posted->Error(), "");
}

TEST(HttpRequest, HeaderInjectionIsRefused) {
    // A line break in a value or a name could start a header of its own, and an empty name makes
    // no valid header line.
    for (HttpHeaders headers : {HttpHeaders{{"X-A", "v\r\nX-Injected: 1"}},
                                HttpHeaders{{"X-A\n", "v"}}, HttpHeaders{{"", "v"}}}) {
        auto request = HttpRequest::Get("http://127.0.0.1:9/", {.headers = headers});
        // The request is done without a single poll, so the refusal happens on creation and the
        // address is never needed.
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), "invalid header");
    }
    EXPECT_EQ(HttpRequest::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
