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
        StopGame();
        engine::Engine::Reset();
        StartGame();
        return Boot();
    }

    std::vector<std::string> log_;
    int sink_ = 0;
};

}  // namespace menu_test
