// Shrinking a picture: each pixel is the area average of what it covers, weighted by alpha.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/PixelImage.h"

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

}  // namespace
