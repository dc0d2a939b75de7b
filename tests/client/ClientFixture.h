#pragma once
// Shared set-up of the client tests: a fresh engine on a manual clock, a temp data folder and
// preferences store, a scripted native host, and helpers to step frames and start a client.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "client/VangoLink.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/native/NativeHost.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "framework/online/vango/VangoCenter.h"
#include "tests/support/ScriptedNativeHost.h"
#include "tests/support/TempFolder.h"

namespace gameclient::testing {

using Mode = testing_support::ScriptedNativeHost::Mode;

// The platform client's configuration-ready call, made the way it makes it.
inline void PlatformConfigArrives(const kitbase::json::JObject& config) {
    if (kitbase::vango::VangoCenter::OnConfigInited)
        kitbase::vango::VangoCenter::OnConfigInited(config);
}

class ClientFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        engine::Log::SetQuiet(true);
        clock_ = std::make_shared<engine::ManualClock>();
        engine::Clock::SetCurrent(clock_);
        engine::DataFolder::SetPath(dir_.Path());
        engine::Prefs::Open(dir_ / "prefs.db");
        dir_.Write("device-id", "engine-device-id");
        VangoLink::Reset();
        NativeModule::_deviceID.reset();
        host_ = testing_support::ScriptedNativeHost::Install();
        logSink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) problems_.emplace_back(line);
        });
    }

    void TearDown() override {
        engine::Log::RemoveSink(logSink_);
        engine::Engine::Shutdown();
        host_->JoinThreads();
        engine::NativeBridge::Install(nullptr);
        engine::Prefs::Close();
        engine::Clock::SetCurrent(nullptr);
        VangoLink::Reset();
    }

    // One frame; the manual clock moves with it.
    void Step(float dt = kDt) {
        clock_->AdvanceSeconds(dt);
        engine::Engine::Step(dt);
    }
    void Steps(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Step(dt);
    }

    // A client started with the scripted host; init answered at once, so it is ready two frames
    // later (the answer runs one frame after it arrives).
    Client* StartClient() {
        host_->AutoAnswer("init", 0, {Mode::AtOnce, "{}"});
        Client* client = Client::Create();
        client->Init(nullptr);
        Steps(2);
        EXPECT_TRUE(Client::IsInited());
        return client;
    }

    bool Logged(std::string_view part) const {
        for (const auto& line : problems_) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    engine::EngineInstance engine_;
    testing_support::TempFolder dir_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::shared_ptr<testing_support::ScriptedNativeHost> host_;
    std::vector<std::string> problems_;  // warning and error lines
    int logSink_ = 0;
};

}  // namespace gameclient::testing
