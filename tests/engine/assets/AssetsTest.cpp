/*
 * Checks how asset names become files below a root folder: case is ignored unless an exact
 * spelling exists, extensions are tried in order, and paths that climb out are refused. The
 * fixture writes a small tree into a temporary folder and makes it the root, which is state shared
 * by the whole process and so is reset after each test. The last test needs no root set, since it
 * checks only how the root itself is chosen.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// The stream is a temporary, so the file is closed and complete when the statement ends.
void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = dir_ / "assets";
        Put(root_ / "UI/AlphaBg.json", "{\"name\":\"AlphaBg\"}");
        Put(root_ / "Data.json", "json");
        Put(root_ / "Data.txt", "txt");
        fs::create_directories(root_ / "data");  // a folder never stands for a file
        Put(root_ / "Audio/Click.ogg", "ogg");
        // These two names differ only in case, so the temporary folder must be on a case-sensitive
        // file system.
        Put(root_ / "Icons/Icon.png", "upper");
        Put(root_ / "Icons/icon.png", "lower");
        Put(root_ / "StreamingAssets/language.txt", "English");
        // The file exists just outside the root, so "../secret" would find it if climbing were
        // allowed.
        Put(dir_ / "secret.json", "outside");
        Assets::SetRoot(root_);
    }
    void TearDown() override { Assets::SetRoot({}); }

    TempFolder dir_;
    fs::path root_;
};

TEST_F(AssetsTest, LooksUpEachComponentIgnoringCase) {
    // The result carries the spelling on disk, not the one asked for.
    EXPECT_EQ(Assets::Find("ui/alphabg"), root_ / "UI/AlphaBg.json");
    EXPECT_EQ(Assets::Find("UI/AlphaBg"), root_ / "UI/AlphaBg.json");
    EXPECT_EQ(Assets::Find("AUDIO/CLICK"), root_ / "Audio/Click.ogg");
    EXPECT_EQ(Assets::ReadText("Ui/ALPHABG"), "{\"name\":\"AlphaBg\"}");
    EXPECT_EQ(Assets::ReadBytes("audio/click.ogg"), (std::vector<uint8_t>{'o', 'g', 'g'}));
    EXPECT_FALSE(Assets::Exists("UI/Missing"));
    EXPECT_FALSE(Assets::Exists("Missing/AlphaBg"));
}

TEST_F(AssetsTest, ExactSpellingWinsOverOtherCases) {
    EXPECT_EQ(Assets::ReadText("Icons/icon"), "lower");
    EXPECT_EQ(Assets::ReadText("Icons/Icon"), "upper");
    // No exact match exists here; "Icon.png" sorts before "icon.png" because capitals come first
    // in ASCII.
    EXPECT_EQ(Assets::ReadText("Icons/ICON"), "upper");  // otherwise the first by name
}

TEST_F(AssetsTest, ExtensionsAreTriedInOrderAfterTheNameAsGiven) {
    EXPECT_EQ(Assets::ReadText("Data"), "json");
    constexpr std::string_view txtFirst[] = {".txt", ".json"};
    // The folder "data" matches this spelling exactly, yet the search passes over it to Data.txt.
    // The caller's list also decides the order, so .txt beats .json here.
    EXPECT_EQ(Assets::ReadText("data", txtFirst), "txt");
    EXPECT_EQ(Assets::ReadText("Data.txt"), "txt");
    constexpr std::string_view none[] = {".bytes"};
    // A caller's list replaces the default extensions, so Data.json is not found.
    EXPECT_EQ(Assets::Find("Data", none), std::nullopt);
}

TEST_F(AssetsTest, RefusesPathsThatLeaveTheRoot) {
    const char* refused[] = {"../secret", "UI/../../secret", "/etc/hostname", "..", ""};
    for (const char* path : refused) {
        EXPECT_EQ(Assets::Find(path), std::nullopt) << path;
        EXPECT_FALSE(Assets::IsSafePath(path)) << path;
    }
    // The length of 10 keeps the null character inside the string. Code that took it as a C string
    // would see just "Data", which does exist.
    EXPECT_EQ(Assets::Find(std::string("Data\0.json", 10)), std::nullopt);
    EXPECT_TRUE(Assets::IsSafePath("UI/..hidden/x"));  // only whole ".." components are refused
}

TEST_F(AssetsTest, ListingsAreCachedUntilCleared) {
    EXPECT_FALSE(Assets::Exists("UI/Later"));
    Put(root_ / "UI/Later.json", "new");
    // The miss above may have left a listing of UI without the new file, so it must be dropped
    // before the next lookup.
    Assets::ClearCache();
    EXPECT_EQ(Assets::ReadText("ui/later"), "new");
}

TEST_F(AssetsTest, StreamingAssetsKeepTheirFileNames) {
    EXPECT_EQ(Assets::StreamingAssetsPath(), root_ / "StreamingAssets");
    EXPECT_EQ(Assets::ReadStreamingText("language.txt"), "English");
    EXPECT_EQ(Assets::ReadStreamingText("LANGUAGE.TXT"), "English");
    // Streaming names ignore case but get no extension added, so the bare name finds nothing.
    EXPECT_EQ(Assets::FindStreaming("language"), std::nullopt);
    EXPECT_EQ(Assets::ReadStreaming("../UI/AlphaBg.json"), std::nullopt);
}

TEST(AssetsRoot, FlagThenBesideBinaryThenSourceTree) {
    TempFolder dir;
    fs::create_directories(dir / "withAssets/assets");
    fs::create_directories(dir / "bare");
    struct Case {
        std::optional<std::string> flag;
        fs::path binaryFolder;
        fs::path expected;
    };
    // The folder "chosen" is never created, so a flag is taken without checking that it exists. An
    // empty flag counts as none, and an empty binary folder falls through to the source tree.
    const Case cases[] = {
        {(dir / "chosen").string(), dir / "withAssets", dir / "chosen"},
        {std::string(), dir / "withAssets", dir / "withAssets/assets"},
        {std::nullopt, dir / "withAssets", dir / "withAssets/assets"},
        {std::nullopt, dir / "bare", "/src/tree/assets"},
        {std::nullopt, fs::path(), "/src/tree/assets"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Assets::ResolveFrom(c.flag, c.binaryFolder, "/src/tree"), c.expected)
            << c.binaryFolder;
    }
}

}  // namespace
}  // namespace engine
