#pragma once
// The board and its dialogs headless: the real templates, atlases and sounds of assets/, the
// small level tables of fixture/ (ten levels), a temporary data folder, a manual clock, a seeded
// random source, and a started client on a scripted native host, which records the ads shown
// and the statistics reported.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "client/VangoLink.h"
#include "engine/Platform.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/util/Tools.h"
#include "json/JObject.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/SquareCell.h"
#include "game/screens/board/GameBoard.h"
#include "game/screens/board/GameController.h"
#include "game/screens/board/GameScene.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/common/MenuStack.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"
#include "tests/support/ScriptedNativeHost.h"
#include "tests/support/TempFolder.h"

namespace screens_test {

namespace fs = std::filesystem;

// An assets folder that holds the packaged assets and, unless real tables are wanted and
// present, the fixture tables instead of the packaged ones.
inline void MakeAssets(const fs::path& dir, bool realTables = false) {
    const fs::path source = fs::path(TILESTACK_SOURCE_DIR) / "assets";
    const fs::path fixture = fs::path(TILESTACK_SOURCE_DIR) / "tests/game/screens/fixture";
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(source)) {
        const fs::path to = dir / entry.path().filename();
        if (fs::exists(fs::symlink_status(to)) && entry.is_directory()) continue;
        if (entry.is_directory()) {
            fs::create_directory_symlink(entry.path(), to);
        } else {
            fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
        }
    }
    if (realTables && fs::exists(source / "Data.json")) return;
    for (const auto& entry : fs::directory_iterator(fixture))
        fs::copy_file(entry.path(), dir / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
}

using Mode = testing_support::ScriptedNativeHost::Mode;

// A statistic as the native side received it.
struct StatRecord {
    std::string id;
    kitbase::json::JObject parameters;
};

class ScreensFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        MakeAssets(dir_ / "assets", realTables_);
        engine::Engine::Reset();
        engine::PlatformOptions platform;
        platform.dataDir = (dir_ / "data").string();
        platform.assetsDir = (dir_ / "assets").string();
        platform.headless = true;
        platform.logFile = false;
        engine::Platform::Start(platform);
        engine::Random::Seed(11);
        clock_ = std::make_shared<engine::ManualClock>();
        engine::Clock::SetCurrent(clock_);
        kitbase::Tools::ClearPool();
        game::Services::Reset();
        game::GameEvents::Reset();
        game::GameBoard::cdReset = game::GameBoard::cdTip = 0.0f;
        StartClient();
        game::GameScene::Build();
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        host_->JoinThreads();
        engine::NativeBridge::Install(nullptr);
        engine::Platform::Stop();
        game::GameScene::Uninstall();
        kitbase::Tools::ClearPool();
        game::Services::Reset();
        kitbase::localization::LocalizedDict::Ins().UnLoad();
        engine::Clock::SetCurrent(nullptr);
        gameclient::VangoLink::Reset();
        engine::Log::SetQuiet(false);
    }

    // The client on the scripted host, ready (its init answered at once); no video is ready.
    void StartClient() {
        dir_.Write("data/device-id", "screens-test-device");
        gameclient::VangoLink::Reset();
        gameclient::NativeModule::_deviceID.reset();
        host_ = testing_support::ScriptedNativeHost::Install();
        host_->AutoAnswer("init", 0, {Mode::AtOnce, "{}"});
        host_->SetResult("isVideoAdsReady", "false");
        gameclient::Client::Create()->Init(nullptr);
        for (int i = 0; i < 2; ++i) engine::Engine::Step(1.0f / 60.0f);
        ASSERT_TRUE(gameclient::Client::IsInited());
    }
    gameclient::ClientConfig& Config() { return *gameclient::Client::Ins()->Config; }

    // --- what reached the native side ---
    std::vector<StatRecord> Stats() const {
        std::vector<StatRecord> out;
        for (const auto& call : host_->CallsOf("reportEvent"))
            out.push_back({call.args.at(1), kitbase::json::JObject::OptParse(call.args.at(2))});
        return out;
    }
    int StatCount(const std::string& id) const {
        int n = 0;
        for (const auto& s : Stats())
            if (s.id == id) ++n;
        return n;
    }
    int InterCount() const { return static_cast<int>(host_->CallsOf("showInterAds").size()); }
    // The native side closes the latest interstitial; the frame that follows delivers it.
    void CloseInter() {
        const auto shows = host_->CallsOf("showInterAds");
        ASSERT_FALSE(shows.empty());
        host_->Respond(std::stoi(shows.back().args.at(2)), "{}", Mode::AtOnce);
        Step(2.0f / 60.0f);
    }
    // Videos are ready; each one shown waits until the test finishes it.
    void VideosReady() { host_->SetResult("isVideoAdsReady", "true"); }
    int VideoCount() const { return static_cast<int>(host_->CallsOf("showVideoAds").size()); }
    // Watches the video shown as number index (0 the first) to its end; the frames that follow
    // deliver the reward.
    void FinishVideo(int index) {
        const auto shows = host_->CallsOf("showVideoAds");
        ASSERT_LT(index, static_cast<int>(shows.size()));
        host_->Respond(std::stoi(shows.at(index).args.at(2)), R"({"Status":true})", Mode::AtOnce);
        Step(2.0f / 60.0f);
    }

    static std::string T(const char* key) { return kitbase::localization::LocalizedUtil::T(key); }
    // The tip on screen, empty while none shows.
    std::string ShownTip() const {
        ui::CommonTip* tip = ui::CommonTip::Ins();
        if (!tip || !tip->node()->ActiveInHierarchy() || !tip->content) return {};
        return tip->content->text;
    }
    void ClearTip() {
        if (ui::CommonTip* tip = ui::CommonTip::Ins()) {
            if (tip->content) tip->content->SetText("");
            tip->node()->SetActive(false);
        }
    }

    game::DataController* Data() { return game::DataController::Instance(); }
    game::GameBoard* Board() { return game::GameBoard::Ins(); }
    game::MenuStack* Menu() { return game::MenuStack::Ins(); }

    void Step(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Engine::Step(dt);
    }
    // The board on a level, run until its layers are in and play started.
    void Play(int level) {
        ASSERT_TRUE(game::GameController::StartLevel(level));
        Step(1.6f);
        ASSERT_TRUE(Data()->IsGameStart());
    }

    // The first component T in the top group of the menu stack.
    template <class T>
    T* Top() {
        auto top = Menu() ? Menu()->TopGroup() : nullptr;
        if (!top) return nullptr;
        for (const auto& item : top->items) {
            engine::Node* n = item.instance.Get();
            if (n && !n->IsDestroying())
                if (auto* c = n->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // A click through the event system on a node below a component's node.
    bool Click(engine::Behaviour* on, const char* path) {
        engine::Node* n = on ? on->node()->FindChild(path) : nullptr;
        return n && n->ActiveInHierarchy() && engine::EventSystem::Click(n);
    }

    int Items(game::ItemType t) { return game::Services::Common->GetItemAmount(t); }
    void SetItems(game::ItemType t, int amount) {
        game::Services::Common->ChangeItemAmount(t, amount - Items(t));
    }

    // Lit board tiles that can be tapped.
    std::vector<game::SquareCell*> LitTiles() {
        std::vector<game::SquareCell*> out;
        for (const auto& [key, ref] : Data()->Cells().Entries()) {
            game::SquareCell* c = ref.Get();
            if (c && c->node()->ActiveInHierarchy() && !c->IsReturning() && c->IsLit())
                out.push_back(c);
        }
        return out;
    }
    int TrayCount(const game::Picture& p) {
        int n = 0;
        for (int i = 0; i < Data()->Puzzle().TrayLength(); ++i) {
            auto* c = Board()->cellController->Slot(i);
            if (c && c->GetSprite() == p) ++n;
        }
        return n;
    }
    // Taps tiles so that no picture reaches three in the tray, until the tray is full.
    bool FillTrayWithoutTriples() {
        for (int round = 0; round < 20 && Data()->IsGameStart(); ++round) {
            game::SquareCell* pick = nullptr;
            for (game::SquareCell* c : LitTiles()) {
                if (TrayCount(c->GetSprite()) < 2) {
                    pick = c;
                    break;
                }
            }
            if (!pick) return false;
            engine::Node* hit = pick->node()->FindChild("Body/Icon");
            if (!hit || !engine::EventSystem::Click(hit)) return false;
            Step(0.5f);
        }
        return true;
    }

    testing_support::TempFolder dir_;
    bool realTables_ = false;  // the packaged level tables when there are any
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<testing_support::ScriptedNativeHost> host_;
};

}  // namespace screens_test
