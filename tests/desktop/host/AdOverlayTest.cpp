// What the window shows of the host's ads: the banner strip, the cover with its countdown and
// the close box, and a click on it.

#include "desktop/host/AdOverlay.h"

#include <gtest/gtest.h>

#include "desktop/host/DesktopHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace desktop {
namespace {

// SDL_Rect is a plain C struct without operator==, so the tests compare the four fields through
// this helper.
bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Each test installs a fresh host through Make, drives it with named calls as the game would, and
// asks AdOverlay for a layout of the host's present state.
class AdOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    // The bridge is global: emptying it keeps one test's host from being found by the next.
    void TearDown() override { engine::NativeBridge::Install(nullptr); }
    // The opener only returns true, so no address is opened. With waitsForSkip an interstitial
    // stays after its countdown until it is closed, which the close box test depends on.
    std::shared_ptr<DesktopHost> Make(bool waitsForSkip = true) {
        HostSettings settings;
        settings.interWaitsForSkip = waitsForSkip;
        return DesktopHost::Install(settings, [](std::string_view) { return true; });
    }
    engine::EngineInstance engine_;
};

TEST_F(AdOverlayTest, BannerKeepsAStripOfTheWindow) {
    auto host = Make();
    EXPECT_FALSE(AdOverlay::Layout(*host, 540, 960).banner);
    struct Case {
        const char* isTop;
        // The strip is 77 high in a window of 540 by 960. At the bottom it starts at 960 - 77 =
        // 883, at the top at 0.
        SDL_Rect strip;
    } cases[] = {{"false", {0, 883, 540, 77}}, {"true", {0, 0, 540, 77}}};
    for (const auto& c : cases) {
        host->Call("showBannerAds", {"", "-1", "-1", c.isTop});
        const AdLayout layout = AdOverlay::Layout(*host, 540, 960);
        ASSERT_TRUE(layout.banner) << c.isTop;
        EXPECT_TRUE(Same(*layout.banner, c.strip)) << c.isTop;
        EXPECT_FALSE(layout.covered);
    }
    host->Call("hideBannerAds", {});
    EXPECT_FALSE(AdOverlay::Layout(*host, 540, 960).banner);
}

TEST_F(AdOverlayTest, CoverCountsDownAndOffersCloseWhenAllowed) {
    struct Case {
        const char* function;
        bool closableAtOnce;
    } cases[] = {{"showInterAds", false}, {"showVideoAds", true}};
    for (const auto& c : cases) {
        auto host = Make();
        host->Call(c.function, {"", "-1", "-1"});
        // Half of the default 3 s, so the filled part is exactly half of the track.
        engine::Engine::Step(1.5f);
        AdLayout layout = AdOverlay::Layout(*host, 540, 960);
        EXPECT_TRUE(layout.covered) << c.function;
        EXPECT_EQ(layout.countdownFill.w * 2, layout.countdownTrack.w) << c.function;
        EXPECT_EQ(layout.closeButton.has_value(), c.closableAtOnce) << c.function;
        if (!c.closableAtOnce) {
            // 1.5 + 1.6 = 3.1 s, just past the countdown. The layout is a snapshot and has to be
            // taken again to see the close box.
            engine::Engine::Step(1.6f);
            layout = AdOverlay::Layout(*host, 540, 960);
            ASSERT_TRUE(layout.closeButton) << c.function;
            EXPECT_EQ(layout.countdownFill.w, layout.countdownTrack.w);
        }
        const SDL_Rect b = *layout.closeButton;
        EXPECT_EQ(b.x + b.w, 540 - 13) << c.function;  // in the top right corner
        const SDL_FPoint inside{b.x + b.w / 2.0f, b.y + b.h / 2.0f};
        // A release at the left edge, far from the box, is not taken and closes nothing.
        EXPECT_FALSE(AdOverlay::HandlePointer(*host, layout, {1, 900}, true));
        EXPECT_FALSE(AdOverlay::HandlePointer(*host, layout, inside, false));  // not released
        EXPECT_TRUE(host->IsAdPlaying()) << c.function;
        // Only a release inside the box closes the ad, and it does so within the call, without an
        // engine step.
        EXPECT_TRUE(AdOverlay::HandlePointer(*host, layout, inside, true)) << c.function;
        EXPECT_FALSE(host->IsAdPlaying()) << c.function;
        EXPECT_FALSE(AdOverlay::Layout(*host, 540, 960).covered);
    }
}

}  // namespace
}  // namespace desktop
