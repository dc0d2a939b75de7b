/*
 * Checks loading through UResources and ResManager, where a file in the download folder takes the
 * place of the packaged asset of the same path. Most tests write packaged or downloaded files with
 * the fixture, call ReadDownloadDir to index the download folder, and then load by asset path.
 * Assets from downloaded bundles are cached by path until a frame after a scene load, and packaged
 * ones are not cached by the manager. Loads that have to wait deliver their callbacks as frames
 * are stepped, while those that can be answered at once call back before they return.
 * ResManagerQueueTest adds a counting loader to show how waiting callers share one load.
 */
#include "framework/online/ResManager.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/assets/Template.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "framework/online/UResources.h"
#include "tests/framework/online/ResFixture.h"

namespace kitbase {
namespace {

using engine::AssetType;
using engine::TextAsset;
using testing_support::MakeZip;

std::string TextOf(const std::shared_ptr<engine::Asset>& asset) {
    auto text = std::dynamic_pointer_cast<TextAsset>(asset);
    return text ? std::string(text->Text()) : "<none>";
}

class ResManagerTest : public testing_support::ResFixture {};

TEST_F(ResManagerTest, WithoutDownloadsEveryLoadIsThePackagedAssetUncached) {
    WritePackaged("UI/AlphaBg.json", "packaged");
    EXPECT_EQ(TextOf(UResources::Load("UI/AlphaBg", AssetType::Text)), "packaged");
    EXPECT_EQ(TextOf(UResources::Load("UI/AlphaBg")), "packaged");
    EXPECT_TRUE(Manager().CachedObjects().empty());
    EXPECT_EQ(UResources::Load("UI/Missing"), nullptr);
    // Nothing found gives null from the typed load as well; AssetCastError is kept for an asset of
    // the wrong kind.
    EXPECT_EQ(UResources::Load<TextAsset>("UI/Missing"), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(Downloads()));  // made when missing
}

TEST_F(ResManagerTest, ManagerLivesOnItsOwnKeptNodeAndComesBackAfterReset) {
    ResManager& first = Manager();
    ASSERT_NE(first.node(), nullptr);
    EXPECT_EQ(first.node()->Name(), "ResManager(AUTO)");
    EXPECT_TRUE(engine::SceneManager::IsDontDestroyOnLoad(first.node()));
    EXPECT_EQ(ResManager::Ins(), &first);
    // The reset destroys the manager, so first must not be used from here on.
    engine::Engine::Reset();
    // Ins only reports the manager and creates none; the load below brings it back.
    EXPECT_EQ(ResManager::Ins(), nullptr);
    WritePackaged("Data.json", "{}");
    EXPECT_EQ(TextOf(UResources::Load("Data", AssetType::Text)), "{}");
    ASSERT_NE(ResManager::Ins(), nullptr);
    EXPECT_EQ(ResManager::Ins()->node()->Name(), "ResManager(AUTO)");
}

TEST_F(ResManagerTest, DownloadedBundleReplacesThePackagedAssetUntilASceneLoadPlusOneFrame) {
    WritePackaged("UI/AlphaBg.json", "packaged");
    // In a bundle's file name, _!_ stands for the slash of the asset path, so this file serves
    // UI/AlphaBg. The entry inside bears just the last part of the path and an extension.
    WriteDownloaded("UI_!_AlphaBg", MakeZip({{"AlphaBg.json", "downloaded"}}));
    Manager().ReadDownloadDir();

    auto first = UResources::Load("UI/AlphaBg", AssetType::Text);
    EXPECT_EQ(TextOf(first), "downloaded");
    // The asset carries the path it was asked for, not the name of its bundle.
    EXPECT_EQ(first->Path(), "UI/AlphaBg");
    EXPECT_EQ(UResources::Load("UI/AlphaBg", AssetType::Text), first);  // from the cache
    EXPECT_EQ(Manager().CachedObjects().count("UI/AlphaBg"), 1u);
    ASSERT_TRUE(UResources::ReqFile("UI_!_AlphaBg").has_value());
    EXPECT_EQ(UResources::ReqFile("UI_!_AlphaBg")->fullPath.filename(), "UI_!_AlphaBg");
    // ReqFile goes by the name of the downloaded file; the asset path with its slash finds
    // nothing.
    EXPECT_FALSE(UResources::ReqFile("UI/AlphaBg").has_value());

    engine::SceneManager::RegisterScene("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    // The cache isn't emptied until the next frame, so loads in the rest of this frame still share
    // the old object.
    EXPECT_EQ(UResources::Load("UI/AlphaBg", AssetType::Text), first);  // same frame
    engine::Engine::Step(0.016f);
    EXPECT_TRUE(Manager().CachedObjects().empty());
    auto again = UResources::Load("UI/AlphaBg", AssetType::Text);
    EXPECT_EQ(TextOf(again), "downloaded");
    // first still holds the old object, so a new one cannot have got the same address, and
    // comparing the pointers is conclusive.
    EXPECT_NE(again, first);  // read from the file anew
}

TEST_F(ResManagerTest, TypedLoadsCheckTheKindOfWhatWasFound) {
    WriteDownloaded("UI_!_AlphaBg", MakeZip({{"AlphaBg.json", "{}"}}));
    Manager().ReadDownloadDir();
    // This load puts the text asset into the cache, where the following ones find it.
    EXPECT_EQ(TextOf(UResources::Load<TextAsset>("UI/AlphaBg")), "{}");
    // Cached by path: a later load of another kind finds the text asset.
    EXPECT_THROW(UResources::Load<engine::Template>("UI/AlphaBg"), AssetCastError);

    std::shared_ptr<engine::Template> delivered;
    bool called = false;
    // Unlike the synchronous load, the asynchronous one doesn't throw for a wrong kind but
    // delivers null. The asset is cached, so the callback runs before the call returns.
    UResources::LoadAsync<engine::Template>("UI/AlphaBg", [&](auto t) {
        called = true;
        delivered = t;
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(delivered, nullptr);
}

// Downloaded files that are no usable bundle load as none with one error line, cache nothing
// and leave the packaged asset alone (the downloaded file still takes its place).
TEST_F(ResManagerTest, BrokenBundlesLoadAsNoneWithOneLogLine) {
    // Stored uncompressed, so that the content can be found and changed in the archive's bytes.
    const std::string good = MakeZip({{"AlphaBg.json", "0123456789abcdef0123456789"}}, true);
    std::string crc = good;
    crc[crc.find("0123456789abcdef") + 3] ^= 0x20;  // stored data changed, CRC kept
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Half the archive lacks the directory at its end, and cutting four bytes already spoils the
    // end record. The last two rows are sound archives in which the entry isn't at the top level
    // under the expected name.
    const Case cases[] = {
        {"not a zip", "this is plain text, not an archive"},
        {"empty file", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"tail cut", good.substr(0, good.size() - 4)},
        {"damaged entry", crc},
        {"asset missing", MakeZip({{"Other.json", "x"}})},
        {"asset only in a folder", MakeZip({{"Sub/AlphaBg.json", "x"}})},
    };
    // The packaged file is there on purpose: a null result shows that a broken download doesn't
    // fall back to it.
    WritePackaged("UI/AlphaBg.json", "packaged");
    for (const Case& c : cases) {
        WriteDownloaded("UI_!_AlphaBg", c.bytes);
        // Indexed again in each round, since the file has been replaced under the same name.
        Manager().ReadDownloadDir();
        errors.clear();
        EXPECT_EQ(UResources::Load("UI/AlphaBg", AssetType::Text), nullptr) << c.what;
        // Exactly one line: a failure must neither pass silently nor be reported twice on its way
        // up.
        EXPECT_EQ(errors.size(), 1u) << c.what << ": " << (errors.empty() ? "" : errors.back());
        EXPECT_TRUE(Manager().CachedObjects().empty()) << c.what;

        // Starts as a real asset, so that null afterwards proves the callback delivered it.
        std::shared_ptr<engine::Asset> delivered =
            std::make_shared<TextAsset>(std::vector<uint8_t>{});
        int calls = 0;
        UResources::LoadAsync("UI/AlphaBg", AssetType::Text, [&](auto a) {
            ++calls;
            delivered = a;
        });
        // More frames than one, so that a second, unwanted callback would be counted too.
        for (int i = 0; i < 4; ++i) engine::Engine::Step(0.016f);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(delivered, nullptr) << c.what;
    }
}

// A loader that counts how often it runs, for a kind the packaged cache never sees.
class CountedAsset : public engine::Asset {
  public:
    engine::AssetType Type() const override { return engine::AssetType::Texture; }
};

// Counts real loads through a loader of its own for .tex files, which tells a shared or cached
// load from a repeated one.
class ResManagerQueueTest : public ResManagerTest {
  protected:
    void SetUp() override {
        ResManagerTest::SetUp();
        // Registered after the base SetUp, which resets the engine. The lambda holds this fixture,
        // so TearDown takes it out again.
        engine::Resources::RegisterLoader(AssetType::Texture, {".tex"}, [this](auto, auto, auto) {
            ++loads;
            return std::make_shared<CountedAsset>();
        });
    }
    void TearDown() override {
        engine::Resources::ResetLoaders();
        ResManagerTest::TearDown();
    }
    int loads = 0;
};

TEST_F(ResManagerQueueTest, ConcurrentLoadsOfOnePathShareOneLoadAndCallBackInOrder) {
    WriteDownloaded("Img_!_Pic", MakeZip({{"Pic.tex", "pixels"}}));
    Manager().ReadDownloadDir();

    std::vector<std::pair<int, std::shared_ptr<engine::Asset>>> calls;
    for (int i = 0; i < 3; ++i) {
        UResources::LoadAsync("Img/Pic", AssetType::Texture,
                              [&calls, i](auto asset) { calls.emplace_back(i, asset); });
    }
    // Nothing is delivered before a frame has passed, so all three callers are waiting on the same
    // path at this point.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Manager().IsLoading("Img/Pic"));
    // Stops as soon as all have been answered; the limit keeps a lost callback from hanging the
    // test.
    for (int i = 0; i < 4 && calls.size() < 3; ++i) engine::Engine::Step(0.016f);

    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(loads, 1);
    for (int i = 0; i < 3; ++i) {
        // Callbacks run in the order of the calls, and each gets the very same object.
        EXPECT_EQ(calls[i].first, i);
        EXPECT_NE(calls[i].second, nullptr);
        EXPECT_EQ(calls[i].second, calls[0].second);
    }
    EXPECT_FALSE(Manager().IsLoading("Img/Pic"));

    // Cached now: the next caller is answered before LoadAsync returns, with no new load.
    bool answered = false;
    // The callback compares with the asset delivered before, so true means it ran in time and got
    // the cached object.
    UResources::LoadAsync("Img/Pic", AssetType::Texture,
                          [&](auto asset) { answered = asset == calls[0].second; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(loads, 1);
}

TEST_F(ResManagerQueueTest, EveryCallerIsAnsweredOnceEvenIfTheIndexIsReadMidwayOrOneThrows) {
    WriteDownloaded("Img_!_Pic", MakeZip({{"Pic.tex", "pixels"}}));
    Manager().ReadDownloadDir();
    int first = 0, second = 0, third = 0;
    // The first two calls share one load, begun under the old index.
    UResources::LoadAsync("Img/Pic", AssetType::Texture, [&](auto) { ++first; });
    UResources::LoadAsync("Img/Pic", AssetType::Texture, [&](auto) {
        ++second;
        // The exception must not leave Step or keep the other callers from being answered.
        throw std::runtime_error("caller bug");
    });
    Manager().ReadDownloadDir();  // the hot update wrote files meanwhile
    // This call can't join the load begun before the index was read again, so it starts a second
    // one.
    UResources::LoadAsync("Img/Pic", AssetType::Texture, [&](auto) { ++third; });
    for (int i = 0; i < 6; ++i) engine::Engine::Step(0.016f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(loads, 2);  // the load after the new index is a load of its own
}

TEST_F(ResManagerQueueTest, PackagedAsynchronousLoadsAreNotCached) {
    WritePackaged("Img/Pic.tex", "pixels");
    int calls = 0;
    std::shared_ptr<engine::Asset> got;
    UResources::LoadAsync("Img/Pic", [&](auto asset) {
        ++calls;
        got = asset;
    });
    // Even a packaged asset arrives only with a later frame.
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 3; ++i) engine::Engine::Step(0.016f);
    EXPECT_EQ(calls, 1);
    // The .tex extension led to the counting loader although the call named no kind.
    EXPECT_NE(std::dynamic_pointer_cast<CountedAsset>(got), nullptr);
    EXPECT_TRUE(Manager().CachedObjects().empty());
}

TEST_F(ResManagerTest, StreamingAssetAddresses) {
    WritePackaged("StreamingAssets/Language.TXT", "zh");
    WriteDownloaded("config", "{}");
    Manager().ReadDownloadDir();
    const std::string packaged = (Packaged() / "StreamingAssets").string();
    struct Case {
        const char* path;
        std::string address;
    };
    // A downloaded file matches by name alone, without folder or extension, so both config.json
    // and sub/config.bin lead to config. A file found nowhere still gets its packaged address, and
    // the error comes with the request. Paths that climb out of the folder or start at the root
    // get no address.
    const Case cases[] = {
        {"language.txt", "file://" + packaged + "/Language.TXT"},  // spelt as on disk
        {"config.json", "file://" + (std::filesystem::path(Downloads()) / "config").string()},
        {"sub/config.bin", "file://" + (std::filesystem::path(Downloads()) / "config").string()},
        {"absent.txt", "file://" + packaged + "/absent.txt"},
        {"../AESKey.json", ""},
        {"/etc/passwd", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Manager().GetUpdatedStreamingAssetPath(c.path), c.address) << c.path;
    }
    EXPECT_EQ(ResManager::StreamingAddress("jar:file:///game.apk!/assets", "language.txt"),
              "jar:file:///game.apk!/assets/language.txt");
    EXPECT_EQ(ResManager::StreamingAddress("/opt/my game", "a b.txt"),
              "file:///opt/my%20game/a%20b.txt");
}

TEST_F(ResManagerTest, StreamingAssetsReadPackagedOrDownloadedFiles) {
    WritePackaged("StreamingAssets/language.txt", "zh");
    auto packaged = UResources::LoadStreamingAsset("language.txt");
    // The synchronous form has finished when it returns, so no frame is needed.
    EXPECT_TRUE(packaged->IsDone());
    EXPECT_EQ(packaged->Error(), "");
    EXPECT_EQ(packaged->Text(), "zh");

    auto missing = UResources::LoadStreamingAsset("absent.txt");
    EXPECT_NE(missing->Error(), "");
    // A refused path gives a request with an error, not a null pointer.
    EXPECT_NE(UResources::LoadStreamingAsset("../x.txt")->Error(), "");

    // Named without extension, as the index expects, this takes the place of the packaged
    // language.txt once the folder has been read.
    WriteDownloaded("language", "en");
    Manager().ReadDownloadDir();
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt")->Text(), "en");

    engine::HttpRequest::Ptr delivered;
    int calls = 0;
    UResources::LoadStreamingAssetAsync("language.txt", [&](auto request) {
        ++calls;
        delivered = request;
    });
    // Ends with the first callback, or after a hundred rounds if none comes.
    for (int i = 0; i < 100 && !calls; ++i) {
        engine::HttpRequest::PollUntilIdle(0.05);
        engine::Engine::Step(0.016f);
    }
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(delivered->Text(), "en");
}

TEST_F(ResManagerTest, SceneBundlesAreKeptByNameWhenTheyHoldTheScene) {
    engine::SceneManager::RegisterScene("Level2", [] {});
    WriteDownloaded("Level2", MakeZip({{"Level2.scene", "{}"}}));
    // Named for one scene but holding another, so it must neither count as Level3 nor be kept.
    WriteDownloaded("Level3", MakeZip({{"Other.scene", "{}"}}));
    Manager().ReadDownloadDir();

    EXPECT_TRUE(UResources::ReqScene("Level2"));
    EXPECT_EQ(Manager().CachedSceneBundles().count("Level2"), 1u);
    EXPECT_FALSE(UResources::ReqScene("Level3"));  // no such scene, and no match in its bundle
    EXPECT_EQ(Manager().CachedSceneBundles().count("Level3"), 0u);

    // Read anew so that the requests below have to load the bundle rather than find the one just
    // kept.
    Manager().ReadDownloadDir();
    std::vector<int> order;
    bool flags[2] = {false, false};
    UResources::ReqSceneAsync("Level2", [&](bool ok) {
        order.push_back(0);
        flags[0] = ok;
    });
    UResources::ReqSceneAsync("Level2", [&](bool ok) {
        order.push_back(1);
        flags[1] = ok;
    });
    // Both callers wait for the next frame, which answers them together and in the order they
    // asked.
    EXPECT_TRUE(order.empty());
    engine::Engine::Step(0.016f);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_TRUE(flags[0] && flags[1]);
    EXPECT_EQ(Manager().CachedSceneBundles().count("Level2"), 1u);

    bool atOnce = false;
    // Stores the negated answer, so true shows both that the callback has run already and that it
    // was told no.
    UResources::ReqSceneAsync("Menu", [&](bool ok) { atOnce = !ok; });  // no file: answered now
    EXPECT_TRUE(atOnce);
}

}  // namespace
}  // namespace kitbase
