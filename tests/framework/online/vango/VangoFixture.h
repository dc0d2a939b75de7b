#pragma once
// A fresh engine, data folder, manual clock and platform client for each test, with helpers to
// step frames, wait for real sockets and read the client's files.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Platform.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/FileUtil.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "framework/online/vango/VangoCenter.h"
#include "framework/online/vango/VangoFiles.h"
#include "tests/support/TempFolder.h"

namespace kitbase::vango {

class TestConfig : public VangoConfig {
  public:
    std::string appId = "APP1";
    std::string AppID() const override { return appId; }
    std::string UDID() const override { return "device-1"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "3.-1"; }
    json::JObject DeviceInfo() const override { return json::JObject{{"os", "linux"}}; }
};

class VangoFixture : public testing::Test {
  protected:
    static constexpr int64_t kStart = 1767225600;  // the manual clock's first second

    void SetUp() override {
        engine::Log::SetQuiet(true);
        sink_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
        engine::Clock::SetCurrent(clock_);
        engine::Random::Seed(7);
        engine::PlatformOptions options;
        options.dataDir = folder_.Path().string();
        options.logFile = false;
        engine::Platform::Start(options);
        VangoCenter::ResetState();
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Platform::Stop();
        VangoCenter::ResetState();
        engine::Clock::SetCurrent(nullptr);
        engine::Log::RemoveSink(sink_);
    }

    int64_t Now() const { return clock_->NowUnixSeconds(); }

    // One frame of dt seconds, the wall clock moving with it.
    void Frame(float dt) {
        clock_->AdvanceMs(static_cast<int64_t>(dt * 1000.0f));
        engine::Engine::Step(dt);
    }
    // Frames without moving time, with short real sleeps, until pred holds (bounded).
    bool WaitFor(const std::function<bool()>& pred) {
        for (int i = 0; i < 4000; ++i) {
            engine::Engine::Step(0.0f);
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    void Connect(const std::string& base) {
        VangoSettings settings;
        settings.apiBase = base;
        settings.feedbackHost = "https://feedback.example/";
        VangoCenter::SetSettings(settings);
    }
    std::shared_ptr<TestConfig> Config() { return std::make_shared<TestConfig>(); }

    void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        engine::FileUtil::WriteFileAtomic(file, text);
    }
    static std::string Events(int count, const std::string& type = "login") {
        json::JArray events;
        for (int i = 0; i < count; ++i) {
            events.Add(json::JObject{{"type", type}, {"sid", "s"}, {"time", i}});
        }
        return events.ToString();
    }
    // Every event in the event files, lowest file first: "type" or "type@time".
    std::vector<std::string> Stored(bool withTime = false) {
        std::vector<std::string> out;
        for (int64_t id : VangoFiles::EventIds()) {
            auto events = json::JArray::OptParse(
                engine::FileUtil::ReadTextFile(VangoFiles::Event(id)).value_or(""));
            for (const json::JToken& e : events) out.push_back(Describe(e, withTime));
        }
        return out;
    }
    static std::string Describe(const json::JToken& e, bool withTime) {
        std::string text = e["type"].OptString();
        if (withTime) text += "@" + std::to_string(e["time"].OptLong(0));
        return text;
    }
    std::vector<std::string> Aside() {
        std::vector<std::string> out;
        for (const auto& folder : {VangoFiles::Folder(), VangoFiles::EventFolder()}) {
            for (const std::string& name : engine::FileUtil::ListFiles(folder)) {
                if (name.find(".corrupt-") != std::string::npos) out.push_back(name);
            }
        }
        return out;
    }
    int LinesWith(const std::string& text) const {
        int n = 0;
        for (const std::string& line : lines_) n += line.find(text) != std::string::npos;
        return n;
    }

    testing_support::TempFolder folder_;
    engine::EngineInstance engine_;
    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    std::vector<std::string> lines_;
    int sink_ = 0;
};

}  // namespace kitbase::vango
