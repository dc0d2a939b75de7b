#pragma once
// The first scene on the real assets, headless: a temporary data folder and store, a manual
// clock, the scripted native host, and frames stepped by hand. Boot() builds the scene and
// runs frames until the home screen is up.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "client/VangoLink.h"
#include "engine/Platform.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/online/update/UpdateManager.h"
#include "game/puzzle/SquareConfig.h"
#include "game/screens/board/GameBoard.h"
#include "game/screens/common/GameComponents.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/menu/MenuScene.h"
#include "game/screens/menu/ModMenu.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/services/MiscConfig.h"
#include "game/services/Services.h"
#include "tests/support/ScriptedNativeHost.h"
#include "tests/support/TempFolder.h"

namespace menu_test {

using Mode = testing_support::ScriptedNativeHost::Mode;

class MenuFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        engine::Log::SetQuiet(std::getenv("MENU_TEST_LOG") == nullptr);
        clock_ = std::make_shared<engine::ManualClock>(1767225600000);
        engine::Clock::SetCurrent(clock_);
        StartGame();
        kitbase::localization::Localization::SetSystemLocale("en_US");
    }

    void TearDown() override {
        StopGame();
        kitbase::localization::Localization::SetSystemLocale(std::nullopt);
        engine::Text::ResetLanguageFonts();
        engine::Clock::SetCurrent(nullptr);
    }

    // The platform, the scripted host and fresh services on the test's data folder.
    void StartGame() {
        engine::PlatformOptions options;
        options.dataDir = dir_.Path().string();
        options.assetsDir = AssetsDir();
        options.headless = true;
        options.logFile = false;
        engine::Platform::Start(options);
        game::RegisterGameComponents();
        dir_.Write("device-id", "menu-test-device");
        gameclient::VangoLink::Reset();
        gameclient::NativeModule::_deviceID.reset();
        host_ = testing_support::ScriptedNativeHost::Install();
        host_->SetResult("isVideoAdsReady", "true");
        game::Services::Reset();
        game::MiscConfig::Reset();
        kitbase::update::UpdateManager::Reset();
        ui::ModMenu::passUpdateTime = 0;
        ui::MainBoard::Group.reset();
    }

    // Quits as the platform does; the data folder, the clock and the locale stay.
    void StopGame() {
        engine::Engine::Shutdown();
        host_->JoinThreads();
        engine::NativeBridge::Install(nullptr);
        engine::Platform::Stop();
        game::Services::Reset();
        game::MiscConfig::Reset();
        ui::MainBoard::Group.reset();
        kitbase::localization::LocalizedDict::Ins().UnLoad();
        gameclient::VangoLink::Reset();
    }

    // The first T of the top group of the menu stack, or null.
    template <class T>
    static T* Top() {
        auto top = ui::ModMenu::Ins() ? ui::ModMenu::Ins()->TopGroup() : nullptr;
        if (!top) return nullptr;
        for (const auto& item : top->items) {
            engine::Node* n = item.instance.Get();
            if (n && !n->IsDestroying())
                if (auto* c = n->GetComponent<T>()) return c;
        }
        return nullptr;
    }

    virtual std::string AssetsDir() { return TILESTACK_SOURCE_DIR "/assets"; }

    void Step(float dt = kDt) {
        clock_->AdvanceSeconds(dt);
        engine::Engine::Step(dt);
    }
    void Run(float seconds, float dt = kDt) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) Step(dt);
    }

    // The scene, then frames until the home screen shows (at most 5 s).
    ui::MainBoard* Boot() {
        // The day's sign-in is taken unless a test wants the dialog that opens for it.
        if (signedToday_) {
            kitbase::security::PlayerPrefsAES::SetLong("LastSignTime", clock_->NowUnixSeconds());
        }
        ui::MenuScene::Register();
        engine::SceneManager::LoadScene(ui::MenuScene::kName);
        for (int i = 0; i < 300 && !ui::MainBoard::Ins(); ++i) Step();
        Step();
        EXPECT_NE(ui::MainBoard::Ins(), nullptr) << "the home screen did not open";
        return ui::MainBoard::Ins();
    }

    // A click on the node through the event system, as a player's.
    static bool Click(engine::Node* node) {
        engine::UISystem::RebuildNow();
        return node && node->ActiveInHierarchy() && engine::EventSystem::Click(node);
    }
    // The level on the board that is open, 0 without one.
    static int BoardLevel() {
        game::GameBoard* board = game::GameBoard::Ins();
        return board ? board->_level : 0;
    }
    static engine::Node* Find(const std::string& path) {
        ui::MainBoard* board = ui::MainBoard::Ins();
        return board ? board->node()->FindChild(path) : nullptr;
    }

    testing_support::TempFolder dir_;
    bool signedToday_ = true;  // Boot() as for a player who took today's sign-in
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<testing_support::ScriptedNativeHost> host_;
    engine::EngineInstance engine_;
};

}  // namespace menu_test
