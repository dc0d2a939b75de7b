// Atlases from the real packaged sidecars, malformed sidecars, and the picture and font loaders
// of Resources.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;

// Assets and Resources hold process-wide state, so the root and the loaders are set anew for each
// test and reset after it; tests that point the root at a temporary folder rely on that.
class AtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Assets::SetRoot(TILESTACK_SOURCE_DIR "/assets");
        Resources::ResetLoaders();
        RegisterRenderLoaders();
    }
    void TearDown() override {
        Resources::ResetLoaders();
        Assets::SetRoot({});
    }
};

// The numbers are those of the packaged sheet and have to change with it. Only the first two
// sprites are held to a position; the count is a lower bound, so sprites may be added behind them.
TEST_F(AtlasTest, CommonAtlasHasItsSpritesInOrderWithBorders) {
    auto atlas = Resources::Load<Atlas>("Atlas/Common", AssetType::Atlas);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetTexture()->Width(), 884);
    EXPECT_EQ(atlas->GetTexture()->Height(), 1500);
    ASSERT_GE(atlas->Sprites().size(), 70u);
    EXPECT_EQ(atlas->Sprites()[0]->Name(), "white");
    EXPECT_EQ(atlas->Sprites()[1]->Name(), "panel");

    auto panel = atlas->GetSprite("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetRect(), (PixelRect{244, 404, 180, 180}));
    EXPECT_EQ(panel->Border(), (SpriteBorder{64, 68, 64, 60}));
    EXPECT_EQ(panel->NativeSize(), (Vec2{180, 180}));
    // Uv is the rect divided by the sheet size: 244 / 884 is about 0.276 and 180 / 1500 is 0.12.
    EXPECT_FLOAT_EQ(panel->Uv().x, 244.0f / 884);
    EXPECT_FLOAT_EQ(panel->Uv().height, 180.0f / 1500);
    auto white = atlas->GetSprite("white");
    EXPECT_TRUE(white->Border().IsZero());
    // The white sprite really is opaque white in the sheet.
    const auto px = atlas->GetTexture()->Image().At(202 + 4, 1462 + 4);
    EXPECT_EQ(px.r, 255);
    EXPECT_EQ(px.a, 255);
    EXPECT_EQ(atlas->GetSprite("nope"), nullptr);

    // Tile sets keep p00..p23 in order.
    auto tiles = Resources::Load<Atlas>("Atlas/SquareSprite_2", AssetType::Atlas);
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(tiles->Sprites().size(), 24u);
    EXPECT_EQ(tiles->Sprites()[23]->Name(), "p23");
}

// The part before # names the atlas, the part after it the sprite. Pointers are compared, not
// contents: equal ones show that two sprites share one texture and that repeating a load returns
// the same sprite.
TEST_F(AtlasTest, SpritesByPathShareTheCachedAtlas) {
    auto a = Resources::Load<Sprite>("Atlas/Common#btn_green", AssetType::Sprite);
    auto b = Resources::Load<Sprite>("Atlas/Common#btn_blue", AssetType::Sprite);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetTexture().get(), b->GetTexture().get());
    EXPECT_EQ(a.get(), Resources::Load<Sprite>("Atlas/Common#btn_green", AssetType::Sprite).get());
    EXPECT_NE(Resources::Load<Sprite>("atlas/common#btn_green", AssetType::Sprite), nullptr);
    EXPECT_EQ(a->Path(), "Atlas/Common#btn_green");
    EXPECT_EQ(Resources::Load<Sprite>("Atlas/Common#missing", AssetType::Sprite), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Atlas/Common", AssetType::Sprite), nullptr);
    // A plain picture is a sprite of its whole texture.
    auto wall = Resources::Load<Sprite>("Theme/i_skin_0", AssetType::Sprite);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->NativeSize(), (Vec2{1080, 1920}));
    EXPECT_EQ(wall->Name(), "i_skin_0");
    auto texture = Resources::Load<Texture>("Theme/i_skin_0", AssetType::Texture);
    EXPECT_EQ(wall->GetTexture().get(), texture.get());
}

// Any falls back to text for JSON that describes no atlas, while asking for an Atlas outright
// gives null rather than the text asset.
TEST_F(AtlasTest, OtherJsonStaysTextForAnyLookups) {
    testing_support::TempFolder dir;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // load reads it.
    std::ofstream(dir / "Table.json") << R"({"rows": [1, 2]})";
    Assets::SetRoot(dir.Path());
    auto asset = Resources::Load("Table", AssetType::Any);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Type(), AssetType::Text);
    EXPECT_EQ(Resources::Load("Table", AssetType::Atlas), nullptr);
}

TEST_F(AtlasTest, MalformedSidecarsAreRefused) {
    // Serves the real Item.png, 276 pixels wide, under the name Sheet.png and nothing else, so
    // only the case that asks for Missing.png lacks its picture.
    auto reader = [&](std::string_view name) -> std::optional<std::vector<uint8_t>> {
        if (name != "Sheet.png") return std::nullopt;
        return Assets::ReadBytes("Atlas/Item.png", {});
    };
    // In order: 0 + 300 runs past the sheet's 276 pixels; h is absent; the borders 5 + 5 use up
    // the whole 10 and leave no middle; two sprites are named a; the texture cannot be read; the
    // JSON is cut off.
    const char* bad[] = {
        R"({"texture": "Sheet.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 300, "h": 10}]})",
        R"({"texture": "Sheet.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 10}]})",
        R"({"texture": "Sheet.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 10, "h": 10,
            "border": [5, 0, 5, 0]}]})",
        R"({"texture": "Sheet.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 10, "h": 10},
            {"name": "a", "x": 10, "y": 0, "w": 10, "h": 10}]})",
        R"({"texture": "Missing.png", "sprites": []})",
        R"({"texture": "Sheet.png", "sprites": [)",
    };
    for (const char* json : bad) EXPECT_EQ(Atlas::FromJson(json, reader, "test"), nullptr) << json;
    // The same form with borders that fit, 4 + 5 and 3 + 6 both being 9 of 10, shows that the
    // reader is not what made the others fail. Four different values also show that their order is
    // kept.
    auto ok = Atlas::FromJson(
        R"({"texture": "Sheet.png", "sprites": [{"name": "a", "x": 1, "y": 2, "w": 10, "h": 10,
            "border": [4, 3, 5, 6]}]})",
        reader, "test");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetSprite("a")->Border(), (SpriteBorder{4, 3, 5, 6}));
}

TEST_F(AtlasTest, FontAndTextureLoadersReadFiles) {
    testing_support::TempFolder dir;
    std::filesystem::create_directories(dir / "Fonts");
    // Needs DejaVu Sans at this path; copy_file throws when it is missing, and the test fails.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               dir / "Fonts" / "Main.ttf");
    std::ofstream(dir / "Broken.png") << "not a picture";
    Assets::SetRoot(dir.Path());
    auto font = Resources::Load<Font>("Fonts/Main", AssetType::Font);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->CanRender());
    EXPECT_GT(font->Measure("abc", 30).x, 0);
    EXPECT_EQ(Resources::Load<Texture>("Broken", AssetType::Texture), nullptr);
    // Bundled bytes go through the same loaders.
    auto png = std::filesystem::path(TILESTACK_SOURCE_DIR "/assets/Atlas/Item.png");
    std::ifstream in(png, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // The upper-case extension still selects the picture loader. The cast gives null if another
    // kind of asset came back.
    auto fromBundle = std::dynamic_pointer_cast<Texture>(
        Resources::LoadFromBytes("Bundle/Item", ".PNG", bytes, AssetType::Texture));
    ASSERT_NE(fromBundle, nullptr);
    EXPECT_EQ(fromBundle->Width(), 276);
}

}  // namespace
