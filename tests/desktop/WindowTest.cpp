// The game's window follows the desktop's conventions: its title, the game's icon, and a
// minimum size it cannot be made smaller than.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "desktop/MainLoop.h"
#include "engine/assets/Assets.h"

namespace {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!desktop::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        engine::Assets::SetRoot(TILESTACK_SOURCE_DIR "/assets");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    SDL_Window* window_ = nullptr;
};

TEST_F(WindowTest, TitleMinimumSizeAndIcon) {
    window_ = desktop::OpenGameWindow();
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    EXPECT_STREQ(SDL_GetWindowTitle(window_), "Tilestack");
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(window_, &w, &h);
    EXPECT_EQ(w, desktop::kMinWindowWidth);
    EXPECT_EQ(h, desktop::kMinWindowHeight);
    SDL_SetWindowSize(window_, 120, 200);
    SDL_GetWindowSize(window_, &w, &h);
    EXPECT_GE(w, desktop::kMinWindowWidth);
    EXPECT_GE(h, desktop::kMinWindowHeight);

    SDL_Surface* icon = desktop::LoadWindowIcon();
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 256);
    EXPECT_EQ(icon->h, 256);
    // A picture, not an empty square: the centre is opaque.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    const auto* centre = static_cast<const Uint8*>(rgba->pixels) + 128 * rgba->pitch + 128 * 4;
    EXPECT_EQ(centre[3], 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(icon);
}

}  // namespace
