// A broken install: a missing or damaged key file or table stops start-up with its reason,
// naming the file, in the log and (in a window) in a message box.

#include "desktop/InstallCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/security/KeyAssets.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The tests build a full assets folder inside a temporary directory, and two of them then spoil
// files in it to see what the start-up check makes of the damage. Start brings the platform up on
// that folder and FindProblem is asked afterwards, so a change to the files has to come before
// Start. The first two tests work in this process, while the last launches the built program on
// the same folders and reads its exit code and output. Log quietness and the message box hook are
// process-wide, so TearDown puts both back.
class InstallCheckTest : public ::testing::Test {
  protected:
    void SetUp() override { screens_test::MakeAssets(assets(), true); }
    fs::path assets() const { return dir_ / "assets"; }
    void Start() {
        engine::Log::SetQuiet(true);
        // One test starts several times in one process; a key still held from an earlier round
        // would hide that its file has since gone.
        kitbase::security::KeyAssets::SetAssetsRoot({});  // forgets keys read before
        engine::PlatformOptions options;
        options.dataDir = (dir_ / "data").string();
        options.assetsDir = assets().string();
        options.headless = true;
        options.logFile = false;
        engine::Platform::Start(options);
    }
    // Also runs after the program test, which never calls Start, and after the loop that has
    // already stopped the platform, so the calls here must tolerate nothing being up.
    void TearDown() override {
        desktop::InstallCheck::SetMessageBox(nullptr);
        engine::Engine::Shutdown();
        engine::Platform::Stop();
        engine::Log::SetQuiet(false);
    }
    testing_support::TempFolder dir_;
};

TEST_F(InstallCheckTest, EachMissingOrDamagedFileIsNamed) {
    Start();
    // The untouched folder must pass first, or a problem found in a later round could have been
    // there all along.
    EXPECT_EQ(desktop::InstallCheck::FindProblem(), std::nullopt);
    engine::Platform::Stop();
    // Besides removal there are two kinds of damage: DESKey stays valid JSON with a single field,
    // while Levels no longer parses.
    struct Case {
        const char* file;
        const char* content;  // null: the file is removed
    } cases[] = {{"AESKey", nullptr}, {"DESKey", R"({"key":"only"})"}, {"Data", nullptr},
                 {"Levels", "{broken"},  {"MiscConfig", nullptr},        {"PigConfig", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = assets() / (std::string(c.file) + ".json");
        // The good copy is put back at the end of each round, so one file is bad at a time. From
        // the second round on kept.json already exists, hence overwrite_existing.
        const fs::path kept = dir_ / "kept.json";
        ASSERT_TRUE(fs::exists(file));
        fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
        if (c.content) {
            dir_.Write("assets/" + std::string(c.file) + ".json", c.content);
        } else {
            fs::remove(file);
        }
        Start();
        const auto problem = desktop::InstallCheck::FindProblem();
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find(file.string()), std::string::npos) << *problem;
        engine::Platform::Stop();
        fs::copy_file(kept, file, fs::copy_options::overwrite_existing);
    }
}

TEST_F(InstallCheckTest, InAWindowTheReasonShowsInAMessageBox) {
    Start();
    std::vector<std::string> shown;
    desktop::InstallCheck::SetMessageBox(
        [&](const std::string& title, const std::string& text) { shown = {title, text}; });
    // With false the hook must stay uncalled; with true it fills shown with the title, then the
    // reason.
    desktop::InstallCheck::Report("The table x is missing.", false);
    EXPECT_TRUE(shown.empty());
    desktop::InstallCheck::Report("The table x is missing.", true);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "The table x is missing.");
}

TEST_F(InstallCheckTest, TheProgramStopsBeforeTheFirstSceneNamingTheFile) {
    fs::remove(assets() / "AESKey.json");
    const auto run = testing_support::RunTilestack("--headless --frames 30 --assets " +
                                                   assets().string() + " --data-dir " +
                                                   (dir_ / "data").string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find((assets() / "AESKey.json").string()), std::string::npos)
        << run.output;
    // Exit code 1 alone could also come from a run that played its frames and then failed; the
    // absent line rules that out.
    EXPECT_EQ(run.output.find("quit after"), std::string::npos) << run.output;
}

}  // namespace
