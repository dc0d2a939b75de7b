// Shrinking a picture: each pixel is the area average of what it covers, weighted by alpha.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/PixelImage.h"
#include "engine/storage/FileUtil.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::PixelImage;

PixelImage Make(int w, int h, const std::vector<std::vector<uint8_t>>& pixels) {
    PixelImage image;
    image.width = w;
    image.height = h;
    for (const auto& p : pixels) image.rgba.insert(image.rgba.end(), p.begin(), p.end());
    return image;
}

TEST(PixelImageTest, HalvingAveragesEachBlockAndTransparencyLeavesNoFringe) {
    // Top row: black | white, then red | transparent green. Bottom row the same.
    const PixelImage image = Make(4, 2, {{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 0, 0, 255},
                                         {0, 255, 0, 0}, {0, 0, 0, 255}, {255, 255, 255, 255},
                                         {255, 0, 0, 255}, {0, 255, 0, 0}});
    const PixelImage half = image.Downscaled(2, 1);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_NEAR(half.At(0, 0).r, 128, 1);
    EXPECT_NEAR(half.At(0, 0).a, 255, 0);
    // Red keeps its colour beside a transparent texel; only its coverage halves.
    EXPECT_EQ(half.At(1, 0).r, 255);
    EXPECT_EQ(half.At(1, 0).g, 0);
    EXPECT_NEAR(half.At(1, 0).a, 128, 1);
}

TEST(PixelImageTest, AThirdOfAPixelCountsByTheAreaItCovers) {
    // Three pixels into two: the middle one is split between both outputs.
    const PixelImage image = Make(3, 1, {{0, 0, 0, 255}, {90, 90, 90, 255}, {255, 255, 255, 255}});
    const PixelImage two = image.Downscaled(2, 1);
    EXPECT_NEAR(two.At(0, 0).r, 30, 1);   // (0 * 1 + 90 * 0.5) / 1.5
    EXPECT_NEAR(two.At(1, 0).r, 200, 1);  // (90 * 0.5 + 255 * 1) / 1.5
    EXPECT_EQ(image.Downscaled(3, 1).rgba, image.rgba) << "the same size is a copy";
    EXPECT_TRUE(image.Downscaled(0, 1).Empty());
}

// The PNG bytes of a 2 x 1 surface of `format` holding a red and a blue pixel (the second
// half transparent where the format has alpha), written by SDL_image.
std::vector<uint8_t> PngOf(Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, format);
    if (!s) return {};
    if (s->format->palette) {
        const SDL_Color colours[2] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
        SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
        static_cast<uint8_t*>(s->pixels)[0] = 0;
        static_cast<uint8_t*>(s->pixels)[1] = 1;
    } else {
        const Uint32 red = SDL_MapRGBA(s->format, 255, 0, 0, 255);
        const Uint32 blue = SDL_MapRGBA(s->format, 0, 0, 255, 128);
        SDL_Rect left{0, 0, 1, 1}, right{1, 0, 1, 1};
        SDL_FillRect(s, &left, red);
        SDL_FillRect(s, &right, blue);
    }
    testing_support::TempFolder dir;
    const auto file = dir / "p.png";
    const bool saved = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    if (!saved) return {};
    return engine::FileUtil::ReadFile(file).value_or(std::vector<uint8_t>{});
}

TEST(PixelImageTest, EveryKindOfPngDecodesToStraightRgba) {
    struct Case {
        const char* name;
        Uint32 format;
        uint8_t blueAlpha;  // what the second pixel's alpha reads as
    };
    const Case cases[] = {{"rgba", SDL_PIXELFORMAT_RGBA32, 128},
                          {"argb", SDL_PIXELFORMAT_ARGB8888, 128},
                          {"rgb", SDL_PIXELFORMAT_RGB24, 255},
                          {"palette", SDL_PIXELFORMAT_INDEX8, 255}};
    for (const Case& c : cases) {
        const auto bytes = PngOf(c.format);
        ASSERT_FALSE(bytes.empty()) << c.name;
        const auto image = PixelImage::Decode(bytes);
        ASSERT_TRUE(image.has_value()) << c.name;
        ASSERT_EQ(image->width, 2) << c.name;
        ASSERT_EQ(image->height, 1) << c.name;
        const auto red = image->At(0, 0), blue = image->At(1, 0);
        EXPECT_EQ(red.r, 255) << c.name;
        EXPECT_EQ(red.g, 0) << c.name;
        EXPECT_EQ(red.b, 0) << c.name;
        EXPECT_EQ(red.a, 255) << c.name;
        EXPECT_EQ(blue.r, 0) << c.name;
        EXPECT_EQ(blue.b, 255) << c.name;
        EXPECT_EQ(blue.a, c.blueAlpha) << c.name;
    }
    EXPECT_FALSE(PixelImage::Decode(std::vector<uint8_t>{1, 2, 3}).has_value());
}

}  // namespace
