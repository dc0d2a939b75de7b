// Level 1 from a fresh profile as the program draws it in a window (Xvfb under CI): the
// tutorial's dimmed layer over the board with its hole on the first target tile. The picture is
// kept as bin/guide-level1.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/storage/FileUtil.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

TEST(GuideScreenshotTest, LevelOneShowsTheSpotlightOnItsFirstTile) {
    if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    testing_support::TempFolder data;
    const auto shot = data / "guide.png";
    const auto run =
        testing_support::RunTilestack("--level 1 --frames 200 --seed 3 --screenshot " +
                                      shot.string() + " --data-dir " + data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto bytes = engine::FileUtil::ReadFile(shot);
    ASSERT_TRUE(bytes.has_value()) << run.output;
    std::filesystem::copy_file(shot, TILESTACK_BIN_DIR "/guide-level1.png",
                               std::filesystem::copy_options::overwrite_existing);
    auto image = engine::PixelImage::Decode(*bytes);
    ASSERT_TRUE(image.has_value());
    // In reference units (1080 x 1920, origin top left), scaled to the picture.
    auto brightness = [&](int x, int y) {
        const auto p = image->At(x * image->width / 1080, y * image->height / 1920);
        return int(p.r) + int(p.g) + int(p.b);
    };
    // The first and third targets hold the same picture; the same point of each tile, clear of
    // the finger: lit in the hole, dimmed outside it.
    const int inHole = brightness(480, 760);
    const int dimmed = brightness(600, 760);
    EXPECT_GT(inHole, 2 * dimmed) << inHole << " vs " << dimmed;
    // The sky beside the board is dimmed too (bare it is light blue, 0x9fd3ef).
    EXPECT_LT(brightness(20, 1200), (0x9f + 0xd3 + 0xef) / 2);
}

}  // namespace
