// The home screen as the program draws it in a window (Xvfb under CI) for a player who took
// the day's sign-in: the sky background, the green Play button under the level text. The picture is
// kept as bin/home-screen.png.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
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
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

TEST(HomeScreenshotTest, TheHomeScreenShowsPlayOverTheSky) {
    if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    testing_support::TempFolder data;
    // A returning player's home screen: the day's sign-in, which a fresh profile finds in
    // front, is taken by a first run.
    const auto first = testing_support::RunTilestack(
        "--headless --autoplay --frames 120 --seed 2 "
        "--data-dir " +
        data.Path().string());
    ASSERT_NE(first.output.find("autoplay: sign-in day 1"), std::string::npos) << first.output;
    const auto shot = data / "home.png";
    const auto run =
        testing_support::RunTilestack("--frames 240 --seed 2 --screenshot " + shot.string() +
                                      " --data-dir " + data.Path().string());
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;

    auto bytes = engine::FileUtil::ReadFile(shot);
    ASSERT_TRUE(bytes.has_value()) << output;
    std::filesystem::copy_file(shot, TILESTACK_BIN_DIR "/home-screen.png",
                               std::filesystem::copy_options::overwrite_existing);
    auto image = engine::PixelImage::Decode(*bytes);
    ASSERT_TRUE(image.has_value());
    // In reference units (1080 x 1920, origin top left), scaled to the picture.
    auto at = [&](int x, int y) {
        return image->At(x * image->width / 1080, y * image->height / 1920);
    };
    const auto sky = at(10, 10);
    EXPECT_EQ(sky.r, 0x9f);
    EXPECT_EQ(sky.g, 0xd3);
    EXPECT_EQ(sky.b, 0xef);
    // The Play button: left part of its face, clear of the label.
    const auto play = at(330, 1200);
    EXPECT_GT(play.g, play.r + 40) << int(play.r) << "," << int(play.g) << "," << int(play.b);
    EXPECT_GT(play.g, play.b + 40) << int(play.r) << "," << int(play.g) << "," << int(play.b);
}

}  // namespace
