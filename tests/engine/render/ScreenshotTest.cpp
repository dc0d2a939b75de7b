// The SDL backend in a real window (Xvfb when there is no display): a panel sprite and a text
// over a background, read back as pixels and written as a PNG.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Font.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/detail/TextCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/storage/FileUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

Node* Box(const char* name, Vec2 centre, Vec2 size, Node* parent = nullptr) {
    Node* n = Node::Create(name, parent);
    n->anchorMin = n->anchorMax = {0, 0};
    n->anchoredPosition = centre;
    n->sizeDelta = size;
    return n;
}

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Log::SetQuiet(true);
        Engine::Reset();
        Assets::SetRoot(TILESTACK_SOURCE_DIR "/assets");
        Resources::ResetLoaders();
        RegisterRenderLoaders();
        Text::ResetLanguageFonts();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("screenshot test", SDL_WINDOWPOS_UNDEFINED,
                                   SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SdlRenderer::Create(window_, false);
        ASSERT_NE(renderer_, nullptr);
        Screen::SetWindowSize(540, 960);
        UISystem::Install(renderer_.get());
    }
    void TearDown() override {
        if (!window_) return;
        UISystem::Install(nullptr);
        Engine::Shutdown();
        Resources::ResetLoaders();  // GPU copies go with the textures, before the renderer
        renderer_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Assets::SetRoot({});
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(ScreenshotTest, PanelAndTextOverABackground) {
    // Background: the atlas's white sprite tinted dark blue over the whole canvas.
    Node* back = Box("Back", {540, 960}, {1080, 1920});
    auto* bg = back->AddComponent<Image>();
    ASSERT_TRUE(bg->SetSprite("Atlas/Common#white"));
    bg->color = Color::FromBytes(20, 40, 120);
    // A 9-sliced panel in the middle, 600 x 400 canvas units (300 x 200 pixels).
    Node* panel = Box("Panel", {540, 960}, {600, 400}, back);
    auto* img = panel->AddComponent<Image>();
    ASSERT_TRUE(img->SetSprite("Atlas/Common#panel"));
    img->type = Image::Type::Sliced;
    // White bold text across the top third, on the blue background.
    Node* label = Box("Label", {540, 1500}, {1000, 200}, back);
    auto* text = label->AddComponent<Text>();
    text->text = "TILESTACK";
    text->fontSize = 120;
    text->bold = true;
    text->alignment = TextAnchor::MiddleCenter;

    renderer_->CaptureNextFrame();
    Engine::Step(1.0f / 60.0f);
    auto shot = renderer_->TakeCapture();
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->width, 540);
    ASSERT_EQ(shot->height, 960);

    // Canvas (x, y) is pixel (x / 2, (1920 - y) / 2).
    auto at = [&](float x, float y) {
        return shot->At(static_cast<int>(x / 2), static_cast<int>((1920 - y) / 2));
    };
    // The background far from everything.
    const auto corner = at(60, 60);
    EXPECT_NEAR(corner.r, 20, 3);
    EXPECT_NEAR(corner.g, 40, 3);
    EXPECT_NEAR(corner.b, 120, 3);
    // The panel's centre is its sheet's centre colour, not the background.
    auto atlas = Resources::Load<Sprite>("Atlas/Common#panel", AssetType::Sprite);
    const PixelRect pr = atlas->GetRect();
    const auto sheet = atlas->GetTexture()->Image().At(pr.x + pr.w / 2, pr.y + pr.h / 2);
    ASSERT_EQ(sheet.a, 255) << "the panel's centre is opaque in the sheet";
    const auto middle = at(540, 960);
    EXPECT_NEAR(middle.r, sheet.r, 4);
    EXPECT_NEAR(middle.g, sheet.g, 4);
    EXPECT_NEAR(middle.b, sheet.b, 4);
    // Left of the panel (edge at x = 240) is background again.
    EXPECT_NEAR(at(200, 960).b, 120, 3);
    // Text: some pixels of its band are near white, and outside the band none are.
    int bright = 0, brightOutside = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const auto p = shot->At(x, y);
            const bool white = p.r > 220 && p.g > 220 && p.b > 220;
            const bool inBand = y >= (1920 - 1600) / 2 && y < (1920 - 1400) / 2;
            const bool inPanel = x >= 120 && x < 420 && y >= 380 && y < 580;
            if (white && inBand) ++bright;
            if (white && !inBand && !inPanel) ++brightOutside;
        }
    }
    EXPECT_GT(bright, 500);
    EXPECT_EQ(brightOutside, 0);
    EXPECT_LE(renderer_->DrawCallsLastFrame(), 3);  // one texture per batch: sheet, then text

    testing_support::TempFolder dir;
    ASSERT_TRUE(shot->SavePng(dir / "shot.png"));
    auto bytes = FileUtil::ReadFile(dir / "shot.png");
    ASSERT_TRUE(bytes.has_value());
    auto reread = PixelImage::Decode(*bytes);
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->At(270, 480).r, middle.r);
}

// A dialog over a page, as a view stack would show one: the dialog's canvas sorts above the
// page although it comes first in the tree; a dim layer halves the page; a text sits on the panel.
TEST_F(ScreenshotTest, DialogWithTextOverADimmedPage) {
    Node* dialog = Box("Dialog", {540, 960}, {1080, 1920});
    auto* canvas = dialog->AddComponent<Canvas>();
    canvas->overrideSorting = true;

    canvas->sortingOrder = 10;
    Node* dim = Box("Dim", {540, 960}, {1080, 1920}, dialog);
    dim->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    Node* panel = Box("Panel", {540, 960}, {800, 600}, dialog);  // 140..940 x 660..1260
    auto* panelImage = panel->AddComponent<Image>();
    ASSERT_TRUE(panelImage->SetSprite("Atlas/Common#panel"));
    panelImage->type = Image::Type::Sliced;
    Node* title = Box("Title", {400, 450}, {700, 160}, panel);  // 190..890 x 1030..1190
    auto* text = title->AddComponent<Text>();
    text->text = "Level 12";
    text->fontSize = 110;
    text->bold = true;
    text->color = Color::FromBytes(210, 30, 30);
    text->alignment = TextAnchor::MiddleCenter;

    Node* page = Node::Create("Page");
    page->anchorMin = {0, 0};
    page->anchorMax = {1, 1};
    page->sizeDelta = {0, 0};
    page->AddComponent<Canvas>();  // its own layer at order 0, after the dialog in the tree
    auto* pageImage = page->AddComponent<Image>();
    ASSERT_TRUE(pageImage->SetSprite("Theme/i_skin_0"));

    renderer_->CaptureNextFrame();
    Engine::Step(1.0f / 60.0f);
    auto shot = renderer_->TakeCapture();
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->width, 540);
    ASSERT_EQ(shot->height, 960);
    // Canvas (x, y) is pixel (x / 2, (1920 - y) / 2).
    auto px = [](float x, float y) {
        return std::pair{static_cast<int>(x / 2), static_cast<int>((1920 - y) / 2)};
    };
    auto at = [&](float x, float y) {
        auto [ix, iy] = px(x, y);
        return shot->At(ix, iy);
    };

    // The page shows, halved by the dim layer, away from the dialog (the sky is a smooth
    // gradient there, so the sheet's texel under the point stands for the filtered sample).
    const PixelImage& sky = pageImage->GetSprite()->GetTexture()->Image();
    for (Vec2 p : {Vec2{540, 1600}, Vec2{540, 300}, Vec2{60, 960}}) {
        const auto want = sky.At(static_cast<int>(p.x), static_cast<int>(1920 - p.y));
        const auto got = at(p.x, p.y);
        EXPECT_NEAR(got.r, want.r / 2, 4) << p.x << "," << p.y;
        EXPECT_NEAR(got.g, want.g / 2, 4) << p.x << "," << p.y;
        EXPECT_NEAR(got.b, want.b / 2, 4) << p.x << "," << p.y;
    }
    // The panel's middle, below the title, is the sheet's centre colour: drawn over the dim.
    auto sprite = panelImage->GetSprite();
    const PixelRect pr = sprite->GetRect();
    const auto sheet = sprite->GetTexture()->Image().At(pr.x + pr.w / 2, pr.y + pr.h / 2);
    ASSERT_EQ(sheet.a, 255) << "the panel's centre is opaque in the sheet";
    for (Vec2 p : {Vec2{540, 800}, Vec2{300, 900}, Vec2{800, 900}}) {
        const auto got = at(p.x, p.y);
        EXPECT_NEAR(got.r, sheet.r, 4) << p.x << "," << p.y;
        EXPECT_NEAR(got.g, sheet.g, 4) << p.x << "," << p.y;
        EXPECT_NEAR(got.b, sheet.b, 4) << p.x << "," << p.y;
    }
    // The title's red is drawn on the panel inside its rect, and nowhere else.
    auto [x0, y0] = px(190, 1190);
    auto [x1, y1] = px(890, 1030);
    int inside = 0, outside = 0;
    for (int y = 0; y < shot->height; ++y) {
        for (int x = 0; x < shot->width; ++x) {
            const auto p = shot->At(x, y);
            if (p.r < 150 || p.r - p.g < 90 || p.r - p.b < 90) continue;
            (x >= x0 && x < x1 && y >= y0 && y < y1 ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 800);
    EXPECT_EQ(outside, 0);
}

TEST_F(ScreenshotTest, ResizeFollowsTheCanvas) {
    SDL_SetWindowSize(window_, 768, 1024);
    Screen::SetWindowSize(768, 1024);
    Node* left = Box("Left", {50, 960}, {100, 100});  // near the wider canvas's left edge
    left->AddComponent<Image>()->color = Color(1, 0, 0);
    renderer_->CaptureNextFrame();
    Engine::Step(1.0f / 60.0f);
    auto shot = renderer_->TakeCapture();
    ASSERT_TRUE(shot.has_value());
    if (shot->width != 768) GTEST_SKIP() << "the window manager kept the old size";
    const float k = 1024.0f / 1920;
    const auto p = shot->At(static_cast<int>(50 * k), static_cast<int>((1920 - 960) * k));
    EXPECT_GT(p.r, 240);
    EXPECT_LT(p.g, 10);
}

// A 1080 x 1920 picture of one-texel stripes over the canvas: uploaded at the 540 x 960 window's
// size it averages to grey, and once the window grows to 1080 x 1920 it is made again at full
// size, so the stripes show one pixel each instead of a half-size copy stretched.
TEST_F(ScreenshotTest, APictureStaysSharpWhenTheWindowGrowsPastItsUpload) {
    PixelImage stripes;
    stripes.width = 1080;
    stripes.height = 1920;
    stripes.rgba.resize(static_cast<size_t>(stripes.width) * stripes.height * 4);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x) {
            uint8_t* p = stripes.rgba.data() + (static_cast<size_t>(y) * stripes.width + x) * 4;
            p[0] = p[1] = p[2] = x % 2 ? 255 : 0;
            p[3] = 255;
        }
    testing_support::TempFolder dir;
    const auto file = dir.Path() / "stripes.png";
    ASSERT_TRUE(stripes.SavePng(file));
    const auto bytes = FileUtil::ReadFile(file);
    ASSERT_TRUE(bytes);
    auto texture = Texture::FromPng(*bytes);
    ASSERT_NE(texture, nullptr);
    texture->SetScalesDown(true);
    auto* raw = Box("Stripes", {540, 960}, {1080, 1920})->AddComponent<RawImage>();
    raw->SetTexture(texture);

    // Pixels left and right of each other across a middle row: how far apart they are.
    auto contrast = [](const PixelImage& shot) {
        int most = 0;
        const int y = shot.height / 2;
        for (int x = shot.width / 4; x < shot.width * 3 / 4; ++x)
            most = std::max(most, std::abs(shot.At(x, y).r - shot.At(x + 1, y).r));
        return most;
    };
    renderer_->CaptureNextFrame();
    Engine::Step(1.0f / 60.0f);
    auto small = renderer_->TakeCapture();
    ASSERT_TRUE(small.has_value());
    ASSERT_EQ(small->width, 540);
    EXPECT_NEAR(small->At(270, 480).r, 128, 12) << "two stripes average to grey";
    EXPECT_LT(contrast(*small), 24);
    EXPECT_FALSE(texture->HoldsPixels()) << "the CPU copy goes once uploaded";

    SDL_SetWindowSize(window_, 1080, 1920);
    Screen::SetWindowSize(1080, 1920);
    renderer_->CaptureNextFrame();
    Engine::Step(1.0f / 60.0f);
    auto large = renderer_->TakeCapture();
    ASSERT_TRUE(large.has_value());
    if (large->width != 1080 || large->height != 1920)
        GTEST_SKIP() << "the display cannot hold a 1080 x 1920 window";
    EXPECT_GT(contrast(*large), 200) << "the stripes are sharp at full size";
    EXPECT_FALSE(texture->HoldsPixels());
}

// A tall half-transparent picture goes up in bands of rows: every band reaches the screen, each
// blended as its straight-alpha colour at half strength over black.
TEST_F(ScreenshotTest, ATallHalfTransparentPictureReachesTheScreenWhole) {
    const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    PixelImage tall;
    tall.width = 64;
    tall.height = 4096;  // four bands of a quarter each, rows far past one upload band
    tall.rgba.resize(static_cast<size_t>(tall.width) * tall.height * 4);
    for (int y = 0; y < tall.height; ++y)
        for (int x = 0; x < tall.width; ++x) {
            uint8_t* p = tall.rgba.data() + (static_cast<size_t>(y) * tall.width + x) * 4;
            const uint8_t* c = colours[y / 1024];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = 128;
        }
    UISystem::SetClearColor(Color::FromBytes(0, 0, 0));
    auto* raw = Box("Tall", {540, 960}, {1080, 1920})->AddComponent<RawImage>();
    raw->SetTexture(Texture::FromImage(std::move(tall)));
    renderer_->CaptureNextFrame();
    Engine::Step(1.0f / 60.0f);
    auto shot = renderer_->TakeCapture();
    ASSERT_TRUE(shot.has_value());
    ASSERT_EQ(shot->height, 960);
    for (int band = 0; band < 4; ++band) {
        const auto p = shot->At(270, band * 240 + 120);  // the picture's top row is the screen's
        EXPECT_NEAR(p.r, colours[band][0] / 2, 3) << "band " << band;
        EXPECT_NEAR(p.g, colours[band][1] / 2, 3) << "band " << band;
        EXPECT_NEAR(p.b, colours[band][2] / 2, 3) << "band " << band;
    }
}

// A drawn text line keeps no CPU copy; whatever reads it gets the same pixels rasterised again.
TEST_F(ScreenshotTest, ADrawnTextLineLetsItsPixelsGoAndRastersThemAgainWhenRead) {
    TextCache::Clear();
    std::shared_ptr<Font> font = Text::LanguageFont("en");
    ASSERT_TRUE(font && font->CanRender());
    auto line = TextCache::Get(font, 48, false, "Level 31");
    ASSERT_NE(line, nullptr);
    const PixelImage first = font->Rasterize("Level 31", 48, false);
    auto* raw = Box("Line", {540, 960}, {400, 100})->AddComponent<RawImage>();
    raw->SetTexture(line);
    EXPECT_TRUE(line->HoldsPixels());
    Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(line->HoldsPixels()) << "the CPU copy goes once uploaded";
    EXPECT_EQ(line->Image().rgba, first.rgba);
    EXPECT_EQ(line->Width(), first.width);
    line.reset();
    raw->SetTexture(nullptr);
    TextCache::Clear();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// As in the program: D-Bus and Mesa's GL stack keep a few allocations for the life of the
// process once a window opens; only those libraries are exempt from leak reports. No full
// unwinding on malloc: llvmpipe's shader JIT deadlocks inside the unwinder with it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:libLLVM\nleak:swrast_dri.so\n"
           "leak:libicuuc.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
