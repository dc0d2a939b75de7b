/*
 * Checks how a resource path and a wanted type lead to a loaded asset, and when that asset is
 * shared. The fixture registers a stand-alone texture loader that counts its calls, so a test can
 * tell a cached result from a fresh load. Two files with one base name but different extensions
 * show that the type picks the file. The loaders and the asset root belong to the whole process
 * and are restored after each test.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Keeps only the number of bytes it was loaded from, enough to tell which file the loader was
// given.
class PictureAsset : public Asset {
  public:
    explicit PictureAsset(size_t size) : size(size) {}
    AssetType Type() const override { return AssetType::Texture; }
    size_t size;
};

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        oldRoot_ = Assets::Root();
        std::filesystem::create_directories(dir_ / "UI");
        dir_.Write("Data.json", "{\"a\":1}");
        dir_.Write("UI/Panel.png", "PNGBYTES");
        dir_.Write("UI/Panel.json", "{}");
        Assets::SetRoot(dir_.Path());
        Resources::ResetLoaders();
        // The loader captures the fixture, so TearDown must reset the loaders before the fixture
        // is destroyed.
        Resources::RegisterLoader(
            AssetType::Texture, {".png"},
            [this](std::string_view, std::string_view ext, std::span<const uint8_t> bytes) {
                ++loads_;
                EXPECT_EQ(ext, ".png");
                return std::make_shared<PictureAsset>(bytes.size());
            });
    }
    void TearDown() override {
        Resources::ResetLoaders();
        Assets::SetRoot(oldRoot_);
    }
    testing_support::TempFolder dir_;
    std::filesystem::path oldRoot_;
    int loads_ = 0;
};

TEST_F(ResourcesTest, TypedLoadsPickTheirOwnFileAndAreCached) {
    auto text = Resources::Load<TextAsset>("UI/Panel", AssetType::Text);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "{}");
    auto picture = Resources::Load<PictureAsset>("ui/panel", AssetType::Texture);
    ASSERT_TRUE(picture);
    // "PNGBYTES" is 8 bytes long, so the loader got Panel.png and not the two bytes of Panel.json.
    EXPECT_EQ(picture->size, 8u);
    EXPECT_EQ(Resources::Load("ui/panel", AssetType::Texture), picture);
    EXPECT_EQ(loads_, 1);
    // Any prefers typed loaders over plain text.
    EXPECT_EQ(Resources::Load("UI/Panel")->Type(), AssetType::Texture);
    // Only Data.json exists, and with no typed loader for it the result is text.
    EXPECT_EQ(Resources::Load("Data")->Type(), AssetType::Text);
}

TEST_F(ResourcesTest, PathsSpeltInAnotherCaseShareOneAsset) {
    auto first = Resources::Load("UI/Panel", AssetType::Texture);
    ASSERT_TRUE(first);
    for (const char* spelling : {"UI/PANEL", "ui/Panel", "Ui/pAnEl"})
        EXPECT_EQ(Resources::Load(spelling, AssetType::Texture), first) << spelling;
    EXPECT_EQ(loads_, 1);
    // A sprite's name after '#' keeps its case: two names, two loads.
    Resources::Load("UI/Panel#Icon", AssetType::Texture);
    Resources::Load("ui/panel#icon", AssetType::Texture);
    // One load for the plain path and one for each of the two names after '#' make 3.
    EXPECT_EQ(loads_, 3);
}

TEST_F(ResourcesTest, MissingOrWrongTypeGivesNull) {
    EXPECT_EQ(Resources::Load("Nope"), nullptr);
    EXPECT_EQ(Resources::Load("Data", AssetType::Texture), nullptr);
    EXPECT_EQ(Resources::Load("Data", AssetType::Audio), nullptr);  // no loader at all
    EXPECT_EQ(Resources::Load("../etc/passwd", AssetType::Text), nullptr);
}

TEST_F(ResourcesTest, FromBytesChoosesTheLoaderByExtension) {
    const uint8_t bytes[] = {1, 2, 3};
    // No such file exists; the path is just a label for the asset. The loader is found although
    // ".PNG" is in capitals, and its own check expects to be handed ".png".
    auto asset = Resources::LoadFromBytes("UI/AlphaBg", ".PNG", bytes);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Type(), AssetType::Texture);
    EXPECT_EQ(asset->Path(), "UI/AlphaBg");
    EXPECT_EQ(Resources::LoadFromBytes("x", ".zzz", bytes), nullptr);
}

}  // namespace
}  // namespace engine
