/*
 * Gives each localization test the same starting state and puts the process-wide settings back
 * afterwards. SetUp remembers the shipped assets root, then points assets, data folder and
 * preferences at the temp folder, starts capturing log lines and resets language and dictionary. A
 * test adds files with Asset, runs the code and looks for whole log lines with Logged. A derived
 * fixture that overrides SetUp must call this one first.
 */
#pragma once
// A fresh engine with a packaged assets root of the test's own, a preferences store in a temp
// folder (the real key assets), and the log lines kept for checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/security/KeyAssets.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

class LocFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        using namespace kitbase::localization;
        engine::Engine::Reset();
        // Read before SetRoot below replaces it; TearDown needs it to restore the root.
        shipped_ = engine::Assets::Root();
        // The keys still come from the shipped folder, since the test's own root starts without
        // them.
        kitbase::security::KeyAssets::SetAssetsRoot(shipped_);
        std::filesystem::create_directories(temp_ / "assets");
        engine::Assets::SetRoot(temp_ / "assets");
        engine::Resources::ClearCache();
        engine::DataFolder::SetPath(temp_ / "data");
        engine::Prefs::Open(temp_ / "prefs.db");
        // The sink holds this fixture's pointer, so TearDown has to remove it before the object
        // dies. Every level other than Error lands in infos.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : infos).emplace_back(line);
        });
        engine::Log::SetQuiet(true);
        // A fixed locale keeps the results independent of the machine the tests run on.
        Localization::SetSystemLocale("en_US");
        Localization::Init(LanguageEnum::unkonwn);
        LocalizedDict::Ins().UnLoad();
        // Init has just logged a language line, which a test must not mistake for its own.
        infos.clear();
    }
    void TearDown() override {
        using namespace kitbase::localization;
        // Must come before Init, which fires this event: handlers may refer to locals of the test
        // body, and those are gone by now.
        Localization::OnLanguageChanged.Clear();
        Localization::Init(LanguageEnum::unkonwn);
        Localization::SetSystemLocale(std::nullopt);
        LocalizedDict::Ins().UnLoad();
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
        engine::Assets::SetRoot(shipped_);
        engine::Resources::ClearCache();
        kitbase::security::KeyAssets::SetAssetsRoot({});
    }

    // A file under the test's packaged assets root.
    void Asset(const std::string& relative, const std::string& content) {
        const auto file = temp_ / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line endings as given. The stream is a temporary, so the file is
        // closed at the end of this statement, before the caches are dropped.
        std::ofstream(file, std::ios::binary) << content;
        // Without dropping both caches, a load after a rewrite could still answer with the old
        // content.
        engine::Assets::ClearCache();
        engine::Resources::ClearCache();
    }
    void RemoveAsset(const std::string& relative) {
        std::filesystem::remove(temp_ / "assets" / relative);
        engine::Assets::ClearCache();
        engine::Resources::ClearCache();
    }
    // Compares whole lines, so a text that is only part of a line doesn't count.
    bool Logged(const std::vector<std::string>& lines, const std::string& text) const {
        for (const auto& line : lines)
            if (line == text) return true;
        return false;
    }
    const std::filesystem::path& Shipped() const { return shipped_; }

    std::vector<std::string> errors;
    std::vector<std::string> infos;  // info and warning lines
    TempFolder temp_;

  private:
    std::filesystem::path shipped_;
    int sink_ = 0;
};

}  // namespace testing_support
