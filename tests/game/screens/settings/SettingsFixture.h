#pragma once
// The settings family on the real first scene, headless: what lies on top of the menu stack, the
// log, and a restart of the whole game on the same data folder.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/screens/menu/ModMenu.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {

class SettingsFixture : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        MenuFixture::TearDown();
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
    static bool ClickPath(engine::Behaviour* view, const std::string& path) {
        return view && Click(view->node()->FindChild(path));
    }
    size_t LogCount(std::string_view text) const {
        size_t n = 0;
        for (const auto& line : log_) n += line.find(text) != std::string::npos;
        return n;
    }

    // Quits the game as the platform does and starts it again on the same data folder.
    ui::MainBoard* Restart() {
        engine::Engine::Shutdown();
        host_->JoinThreads();
        engine::NativeBridge::Install(nullptr);
        engine::Platform::Stop();
        game::Services::Reset();
        game::MiscConfig::Reset();
        ui::MainBoard::Group.reset();
        kitbase::localization::LocalizedDict::Ins().UnLoad();
        gameclient::VangoLink::Reset();
        gameclient::NativeModule::_deviceID.reset();
        engine::Engine::Reset();
        engine::PlatformOptions options;
        options.dataDir = dir_.Path().string();
        options.assetsDir = AssetsDir();
        options.headless = true;
        options.logFile = false;
        engine::Platform::Start(options);
        game::RegisterGameComponents();
        host_ = testing_support::ScriptedNativeHost::Install();
        host_->SetResult("isVideoAdsReady", "true");
        return Boot();
    }

    std::vector<std::string> log_;
    int sink_ = 0;
};

}  // namespace menu_test
