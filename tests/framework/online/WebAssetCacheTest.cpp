// The web-picture cache against real HTTP peers on 127.0.0.1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Engine.h"
#include "framework/online/UResources.h"
#include "framework/online/WebAssetName.h"
#include "tests/engine/net/LocalPeers.h"
#include "tests/framework/online/ResFixture.h"

namespace kitbase {
namespace {

using engine::HttpRequest;
using testing::HasSubstr;
using testing::StartsWith;
using testing_support::LocalServer;
using testing_support::RawSocket;

// The length is given because the data holds a zero byte: 8 signature bytes, the bytes 00 and 01,
// and 7 letters make 17. Built from the bare literal, the string would end before the zero, at 8
// bytes.
const std::string kPicture("\x89PNG\r\n\x1a\n\x00\x01picture", 17);

// Each test gets its own server and cache folder; temp_, errors and Manager() come from the base
// fixture, so its SetUp has to run first.
class WebAssetCacheTest : public testing_support::ResFixture {
  protected:
    void SetUp() override {
        ResFixture::SetUp();
        server.Http().Get("/ad/1.png", [this](const httplib::Request&, httplib::Response& res) {
            ++served;
            res.set_content(kPicture, "image/png");
        });
        server.Http().Get("/ad/gone.png", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.Start();
        // The slash at the end matters, since CachePath puts the file name directly after the
        // folder text.
        dir = (temp_ / "data" / "ADImages" / "7").string() + "/";
    }

    std::string CacheFile(const std::string& url) const {
        return WebAssetName::CachePath(dir, url);
    }

    std::atomic<int> served{0};  // before the server, which may still call its handlers
    LocalServer server;
    std::string dir;
};

TEST_F(WebAssetCacheTest, FetchSaveThenServeFromTheCacheFile) {
    const std::string url = server.Url("/ad/1.png");
    auto fetched = UResources::LoadAsset(dir, url);
    ASSERT_TRUE(fetched->IsDone());
    EXPECT_EQ(fetched->Error(), "");
    EXPECT_EQ(fetched->Text(), kPicture);
    EXPECT_EQ(served, 1);

    EXPECT_TRUE(UResources::SaveAsset(dir, url, fetched));
    // Read is given a path relative to the temp folder, so the absolute cache path is cut down
    // first.
    EXPECT_EQ(temp_.Read(std::filesystem::relative(CacheFile(url), temp_.Path()).string()),
              kPicture);

    auto cached = UResources::LoadAsset(dir, url);
    EXPECT_THAT(cached->Url(), StartsWith("file:///"));
    EXPECT_EQ(cached->Error(), "");
    EXPECT_EQ(cached->Text(), kPicture);
    EXPECT_EQ(served, 1);  // the server was not asked again

    // An existing cache file counts as saved and is left as it is.
    auto gone = UResources::LoadAsset(dir, server.Url("/ad/gone.png"));
    // The 404 answer is passed on purpose: had it been written over the file, the load below would
    // no longer return the picture.
    EXPECT_TRUE(UResources::SaveAsset(dir, url, gone));
    EXPECT_EQ(UResources::LoadAsset(dir, url)->Text(), kPicture);

    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
    EXPECT_FALSE(std::filesystem::exists(CacheFile(url)));
    EXPECT_TRUE(UResources::RemoveAsset(dir, url));  // nothing left to remove
    // With the file gone this load has to go back to the server, which takes the count from 1 to
    // 2.
    UResources::LoadAsset(dir, url);
    EXPECT_EQ(served, 2);
}

TEST_F(WebAssetCacheTest, FailedFetchesReportAnErrorAndAreNeverSaved) {
    const std::string url = server.Url("/ad/gone.png");
    auto gone = UResources::LoadAsset(dir, url);
    EXPECT_EQ(gone->Error(), "HTTP 404");
    // Cleared so that the two errors counted below come from the two refused saves alone, one for
    // the failed request and one for the null one.
    errors.clear();
    EXPECT_FALSE(UResources::SaveAsset(dir, url, gone));
    EXPECT_FALSE(UResources::SaveAsset(dir, url, nullptr));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(CacheFile(url)));

    // The text of a refused connection is not fixed here, only that there is one.
    RawSocket refusing(false);
    EXPECT_NE(UResources::LoadAsset(dir, refusing.Url("/x.png"))->Error(), "");
    // Remote addresses never read local files.
    EXPECT_NE(UResources::LoadAsset(dir, "file:///etc/hostname")->Error(), "");
}

TEST_F(WebAssetCacheTest, ASilentServerEndsInATimeOut) {
    EXPECT_EQ(Manager().webTimeoutSeconds, 20.0);
    // LoadAsset blocks until the request is done, so with the default limit this test would wait
    // 20 s.
    Manager().webTimeoutSeconds = 0.3;
    RawSocket silent(true);  // accepts, never answers
    auto request = UResources::LoadAsset(dir, silent.Url("/ad/1.png"));
    EXPECT_TRUE(request->IsDone());
    EXPECT_THAT(request->Error(), HasSubstr("timed out"));
    EXPECT_FALSE(UResources::SaveAsset(dir, silent.Url("/ad/1.png"), request));
}

TEST_F(WebAssetCacheTest, AsynchronousLoadsCallBackOnceWithTheFinishedRequest) {
    engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents,
                                 [] { HttpRequest::PollAll(); });
    const std::string url = server.Url("/ad/1.png");
    // Takes the counter by reference, so the loop sees the callback's increment and stops; the 200
    // rounds keep a lost callback from hanging the test.
    auto step = [](const int& calls) {
        for (int i = 0; i < 200 && calls == 0; ++i) {
            HttpRequest::PollUntilIdle(0.05);
            engine::Engine::Step(0.016f);
        }
    };

    int calls = 0;
    HttpRequest::Ptr got;
    UResources::LoadAssetAsync(dir, url, [&](HttpRequest::Ptr r) {
        ++calls;
        got = r;
    });
    // The callback must not run inside LoadAssetAsync itself, only once frames and polling go on.
    EXPECT_EQ(calls, 0);
    step(calls);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(got->Text(), kPicture);
    ASSERT_TRUE(UResources::SaveAsset(dir, url, got));

    // Reset, or step would see the 1 from the first load and return without waiting.
    calls = 0;
    UResources::LoadAssetAsync(dir, url, [&](HttpRequest::Ptr r) {
        ++calls;
        got = r;
    });
    step(calls);
    ASSERT_EQ(calls, 1);
    EXPECT_THAT(got->Url(), StartsWith("file:///"));
    EXPECT_EQ(got->Text(), kPicture);
    // Still 1 after two loads: the second was answered from the saved file.
    EXPECT_EQ(served, 1);
}

}  // namespace
}  // namespace kitbase
