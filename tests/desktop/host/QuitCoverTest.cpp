// The desktop host's answer to the game's quit request: in a window a cover asks first (quit
// leaves, stay or the back key again goes on); headless the engine quits at once.

#include "desktop/host/QuitCover.h"

#include <gtest/gtest.h>

#include "desktop/host/DesktopHost.h"
#include "engine/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "game/screens/common/GameComponents.h"
#include "game/screens/menu/LString.h"
#include "tests/support/TempFolder.h"

namespace desktop {
namespace {

// Needs more than the other host tests: the cover is built from engine nodes and localised text,
// so the platform, the game's components and the language table are set up before a host is
// installed.
class QuitCoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::PlatformOptions options;
        options.dataDir = dir_.Path().string();
        // The macro is a string literal that the compiler joins with "/assets", so the test finds
        // the assets from any working directory.
        options.assetsDir = TILESTACK_SOURCE_DIR "/assets";
        options.headless = true;
        options.logFile = false;
        engine::Platform::Start(options);
        game::RegisterGameComponents();
        // The title is later compared with its Chinese wording, so the language is fixed here
        // instead of being left to the machine.
        kitbase::localization::Localization::Init(kitbase::localization::LanguageEnum::zh);
        LString::Load_UIPrefabText();
    }
    // The language table, the bridge and the log's quiet flag are global and outlive the fixture,
    // so they are put back here. The engine shuts down before the platform beneath it stops.
    void TearDown() override {
        kitbase::localization::LocalizedDict::Ins().UnLoad();
        engine::NativeBridge::Install(nullptr);
        engine::Engine::Shutdown();
        engine::Platform::Stop();
        engine::Log::SetQuiet(false);
    }
    static void Step() { engine::Engine::Step(1.0f / 60.0f); }
    // Rebuilds the UI first, so that the click meets the button where it now stands. Without a
    // cover the result is false and no node is touched.
    static bool Press(const char* path) {
        QuitCover* cover = QuitCover::Current();
        engine::UISystem::RebuildNow();
        return cover && engine::EventSystem::Click(cover->node()->FindChild(path));
    }

    testing_support::TempFolder dir_;
    engine::EngineInstance engine_;
};

TEST_F(QuitCoverTest, InAWindowTheCoverAsksAndStayOrTheBackKeyGoesOn) {
    // True asks for the window's behaviour, in which a quit request opens the cover.
    auto host = InstallNativeHost(true);
    host->Call("quit", {});
    Step();
    ASSERT_NE(QuitCover::Current(), nullptr);
    EXPECT_FALSE(engine::Engine::IsQuitRequested());
    // Its words are the player's language.
    auto* title = QuitCover::Current()->node()->FindChild("Content/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "要退出游戏吗？");
    // A second request keeps the one cover.
    host->Call("quit", {});
    // Show returns the cover that is already open, so repeated requests do not stack up.
    EXPECT_EQ(QuitCover::Show(), QuitCover::Current());

    ASSERT_TRUE(Press("Content/StayBtn"));
    // The cover is checked after a step, once the engine has had a frame to remove it.
    Step();
    EXPECT_EQ(QuitCover::Current(), nullptr);
    EXPECT_FALSE(engine::Engine::IsQuitRequested());

    host->Call("quit", {});
    Step();
    engine::UISystem::RebuildNow();
    // True means that the back key was taken by something in the UI, here the cover.
    EXPECT_TRUE(engine::EventSystem::Back());
    Step();
    EXPECT_EQ(QuitCover::Current(), nullptr);
    EXPECT_FALSE(engine::Engine::IsQuitRequested());

    // Asked for a third time after two refusals: staying must not keep the cover from opening
    // again.
    host->Call("quit", {});
    Step();
    ASSERT_TRUE(Press("Content/QuitBtn"));
    // The request is set by the click itself, with no step in between.
    EXPECT_TRUE(engine::Engine::IsQuitRequested());
}

TEST_F(QuitCoverTest, HeadlessTheGameQuitsAtOnce) {
    auto host = InstallNativeHost(false);
    host->Call("quit", {});
    // Checked without a step: headless there is nobody to answer a question, so the request goes
    // to the engine within the call.
    EXPECT_TRUE(engine::Engine::IsQuitRequested());
    EXPECT_EQ(QuitCover::Current(), nullptr);
}

}  // namespace
}  // namespace desktop
