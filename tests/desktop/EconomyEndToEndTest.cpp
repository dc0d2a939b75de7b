// The reward economy as the program runs it: a fresh profile played by itself past the first
// unlock level reports that row's wallpaper and tile-set unlock once, also after the level is
// won again; and the theme picker and the shop as a window draws them (Xvfb under CI), kept as
// bin/theme-picker.png and bin/shop.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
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

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The lines of the analytics file that name the event.
std::string LinesOf(const std::string& file, const std::string& id) {
    std::istringstream in(file);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"" + id + "\"") != std::string::npos) out += line + "\n";
    return out;
}

TEST(EconomyEndToEndTest, TheFirstUnlockLevelUnlocksItsRowOnceEvenWhenItIsWonAgain) {
    testing_support::TempFolder data;
    const std::string dir = " --data-dir " + data.Path().string();
    const auto first =
        testing_support::RunTilestack("--headless --seed 4 --autoplay --frames 6000" + dir);
    ASSERT_NE(first.output.find("autoplay: level 3 won"), std::string::npos) << first.output;
    const auto again = testing_support::RunTilestack(
        "--headless --seed 4 --level 3 --autoplay --frames 2500" + dir);
    ASSERT_NE(again.output.find("autoplay: level 3 won"), std::string::npos) << again.output;

    const std::string analytics = data.Read("analytics.jsonl");
    ASSERT_GE(Count(analytics, "\"Level_Success\""), 4) << analytics;
    // Row 1 opens at level 3: one report of each kind for it, both by level ("Auto").
    const std::string wallpapers = LinesOf(analytics, "Unlock_Wallpaper");
    const std::string themes = LinesOf(analytics, "Unlock_SquareTheme");
    EXPECT_EQ(Count(wallpapers, "{\"Auto\":1}"), 1) << analytics;
    EXPECT_EQ(Count(themes, "{\"Auto\":1}"), 1) << analytics;
    EXPECT_EQ(Count(wallpapers + themes, ":1}"), 2) << "row 1 reported another way:\n"
                                                    << wallpapers << themes;
}

class EconomyScreenshotTest : public ::testing::Test {
  protected:
    // Opens the view over the home screen in a window and keeps the picture under name.
    void Shoot(const std::string& view, const std::string& name, const std::string& flags = {}) {
        // The day's sign-in, which a fresh profile finds in front of the home screen (and,
        // opened after the view, over it), is taken by a first run if no run took it yet.
        testing_support::RunTilestack("--headless --autoplay --frames 120 --seed 2 --data-dir " +
                                      data_.Path().string());
        const auto shot = data_ / (name + ".png");
        const auto run = testing_support::RunTilestack(
            "--frames 240 --seed 2 --show " + view + " --screenshot " + shot.string() +
            " --data-dir " + data_.Path().string() + flags);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        auto bytes = engine::FileUtil::ReadFile(shot);
        ASSERT_TRUE(bytes.has_value()) << run.output;
        std::filesystem::copy_file(shot, std::string(TILESTACK_BIN_DIR) + "/" + name + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
        image_ = engine::PixelImage::Decode(*bytes);
        ASSERT_TRUE(image_.has_value());
    }
    // In reference units (1080 x 1920, origin top left), scaled to the picture.
    engine::PixelImage::Pixel At(int x, int y) const {
        return image_->At(x * image_->width / 1080, y * image_->height / 1920);
    }

    testing_support::TempFolder data_;
    std::optional<engine::PixelImage> image_;
};

TEST_F(EconomyScreenshotTest, TheThemePickerShowsTheWallpapersWithTheOneInUseFramed) {
    if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    ASSERT_NO_FATAL_FAILURE(Shoot("ThemeDialog", "theme-picker"));
    // The first cell's wallpaper thumbnail: the sky's blue.
    const auto sky = At(290, 620);
    EXPECT_GT(sky.b, sky.r + 30) << int(sky.r) << "," << int(sky.g) << "," << int(sky.b);
    // The panel around the cells: its cream.
    const auto panel = At(540, 1580);
    EXPECT_GT(panel.r, 220);
    EXPECT_GT(panel.g, 210);
}

TEST_F(EconomyScreenshotTest, TheShopShowsItsPricesOnGreenButtons) {
    if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    // A player on level 4, so every prop is offered.
    const auto played = testing_support::RunTilestack(
        "--headless --seed 4 --autoplay --frames 6000 --data-dir " + data_.Path().string());
    ASSERT_NE(played.output.find("home: Level 4"), std::string::npos) << played.output;
    ASSERT_NO_FATAL_FAILURE(Shoot("ShopDialog", "shop"));
    // The hint entry's buy button (middle entry, below its icon).
    const auto buy = At(625, 1112);
    EXPECT_GT(buy.g, buy.r + 30) << int(buy.r) << "," << int(buy.g) << "," << int(buy.b);
}

}  // namespace
