// The built program killed (SIGKILL) while it plays itself, then started again on the same data
// folder: every level it reported won is still won, with its stars, and the store is whole. Also
// one game per data folder, and a data folder that cannot be written.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"
#include "engine/storage/detail/PrefsStore.h"
#include "framework/security/AESKey.h"
#include "framework/security/AESUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "json/JToken.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/TempFolder.h"

namespace {

using kitbase::json::JToken;
using testing_support::RunningProgram;
using testing_support::TempFolder;

std::vector<std::string> AutoplayFlags(const TempFolder& data, int seed) {
    return {"--headless",         "--autoplay", "--seed",
            std::to_string(seed), "--data-dir", data.Path().string()};
}

// The level of an "autoplay: level N won|lost" line, and whether it was won.
struct Result {
    int level = 0;
    bool won = false;
};
std::optional<Result> ParseResult(const std::string& line) {
    const std::string prefix = "autoplay: level ";
    if (line.rfind(prefix, 0) != 0) return std::nullopt;
    Result r;
    size_t end = 0;
    r.level = std::stoi(line.substr(prefix.size()), &end);
    r.won = line.substr(prefix.size() + end) == " won";
    return r;
}

// The stored profile as the game keeps it, read from the file; none when it is missing or
// cannot be read.
class StoredProfile : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(TILESTACK_SOURCE_DIR "/assets");  // the cipher's key
    }
    void TearDown() override {
        engine::Assets::SetRoot({});
        engine::Log::SetQuiet(false);
    }
    static std::optional<JToken> Profile(const TempFolder& data) {
        engine::PrefsStore store(data / "prefs.db");
        const std::string text =
            store.GetString(kitbase::security::PlayerPrefsAES::StoreKey("CommonInfo"));
        if (text.empty()) return std::nullopt;
        try {
            auto info = JToken::Parse(
                kitbase::security::AESUtil::Decrypt(text, kitbase::security::AESKey::DefaultKey(),
                                                    kitbase::security::AESKey::DefaultIV()));
            if (info && info->IsObject()) return info;
        } catch (const std::exception&) {
        }
        return std::nullopt;
    }
    static int Stars(const JToken& profile, int level) {
        return profile[std::to_string(level)].OptInt(0);
    }
    // Files the store moved aside because SQLite could not read them.
    static bool StoreWasDamaged(const TempFolder& data) {
        for (const std::string& name : engine::FileUtil::ListFiles(data.Path()))
            if (name.find(".corrupt-") != std::string::npos) return true;
        return false;
    }
    // A log line of a stored value that could not be read, or of a store that failed.
    static bool ToldOfDamage(const std::string& output) {
        for (const char* sign :
             {"cannot be read", "unreadable", "kept aside", "corrupt", "did not load"})
            if (output.find(sign) != std::string::npos) return true;
        return false;
    }
};

using KilledGameTest = StoredProfile;

TEST_F(KilledGameTest, KilledRightAfterAWinTheNextRunPlaysTheNextLevelWithTheStarsKept) {
    TempFolder data;
    {
        RunningProgram game(AutoplayFlags(data, 5));
        const auto line = game.NextLineStarting("autoplay: level ");
        ASSERT_EQ(line, "autoplay: level 1 won") << game.Output();
        EXPECT_TRUE(game.Kill());
    }
    const auto profile = Profile(data);
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ((*profile)["Level"].OptInt(0), 2);
    EXPECT_GE(Stars(*profile, 1), 1);

    RunningProgram again(AutoplayFlags(data, 6));
    const auto line = again.NextLineStarting("autoplay: level ");
    ASSERT_TRUE(line.has_value()) << again.Output();
    const auto result = ParseResult(*line);
    ASSERT_TRUE(result.has_value()) << *line;
    EXPECT_EQ(result->level, 2) << again.Output();
    again.Kill();
    EXPECT_FALSE(ToldOfDamage(again.Output())) << again.Output();
    EXPECT_GE(Stars(*Profile(data), 1), 1);
}

// Run after run on one data folder, each killed at a random moment of its play (most often in
// the middle of a level, sometimes while it saves): nothing reported won is ever lost.
TEST_F(KilledGameTest, ManyKilledRunsDuringAutoplayLoseNoWonLevelAndNeverDamageTheStore) {
    constexpr int kRuns = 25;
    TempFolder data;
    std::mt19937 pick(21);
    int highestWon = 0;
    int wins = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        RunningProgram game(AutoplayFlags(data, run + 1));
        const int results = static_cast<int>(pick() % 2);  // results to wait for, then a moment
        const auto moment = std::chrono::milliseconds(pick() % 1200);
        bool first = true;
        for (int n = 0; n <= results; ++n) {
            const auto line = game.NextLineStarting("autoplay: level ");
            ASSERT_TRUE(line.has_value()) << game.Output();
            const auto result = ParseResult(*line);
            ASSERT_TRUE(result.has_value()) << *line;
            if (first) {
                // The level played first is the one after the last level won.
                EXPECT_GE(result->level, highestWon + 1) << game.Output();
                first = false;
            }
            if (result->won) {
                ++wins;
                highestWon = std::max(highestWon, result->level);
            }
            if (n == results) break;
        }
        std::this_thread::sleep_for(moment);
        EXPECT_TRUE(game.Kill());
        EXPECT_FALSE(ToldOfDamage(game.Output())) << game.Output();
        EXPECT_FALSE(StoreWasDamaged(data));
        const auto profile = Profile(data);
        ASSERT_TRUE(profile.has_value()) << "the profile cannot be read";
        EXPECT_GE((*profile)["Level"].OptInt(0), highestWon + 1);
        for (int level = 1; level <= highestWon; ++level) EXPECT_GE(Stars(*profile, level), 1);
        if (HasFailure()) break;
    }
    EXPECT_GE(wins, kRuns * 3 / 4);  // it kept winning: more than one level a run
}

// A second copy started on the data folder of a running one says so and exits; the first one
// plays on with its progress.
TEST_F(KilledGameTest, ASecondCopyOnTheSameDataFolderSaysSoAndExits) {
    TempFolder data;
    RunningProgram first(AutoplayFlags(data, 5));
    ASSERT_EQ(first.NextLineStarting("autoplay: level "), "autoplay: level 1 won")
        << first.Output();

    RunningProgram second({"--headless", "--frames", "30", "--data-dir", data.Path().string()});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Output().find("another copy of the game (process " +
                                   std::to_string(first.Pid()) + ")"),
              std::string::npos)
        << second.Output();
    EXPECT_EQ(second.Output().find("[Tilestack] quit after"), std::string::npos);

    EXPECT_EQ(first.NextLineStarting("autoplay: level "), "autoplay: level 2 won")
        << first.Output();
    first.Kill();
    const auto profile = Profile(data);
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ((*profile)["Level"].OptInt(0), 3);
}

// A data folder the player cannot write still shows the saved progress: the game plays on from
// the saved level, says why it cannot save, and leaves the folder as it was.
TEST_F(KilledGameTest, ADataFolderThatCannotBeWrittenStillShowsTheProgress) {
    TempFolder data;
    {
        RunningProgram game(AutoplayFlags(data, 5));
        ASSERT_EQ(game.NextLineStarting("autoplay: level "), "autoplay: level 1 won")
            << game.Output();
        game.Kill();
    }
    const auto stored = engine::FileUtil::ReadFile(data / "prefs.db");
    ASSERT_TRUE(stored.has_value());
    testing_support::LetOthersRead(data.Path());
    const testing_support::ReadOnlyFolder readOnly(data.Path());

    RunningProgram game(AutoplayFlags(data, 6), /*asOtherUser=*/true);
    const auto line = game.NextLineStarting("autoplay: level ");
    ASSERT_TRUE(line.has_value()) << game.Output();
    const auto result = ParseResult(*line);
    ASSERT_TRUE(result.has_value()) << *line;
    EXPECT_EQ(result->level, 2) << game.Output();
    game.Kill();
    EXPECT_NE(game.Output().find("cannot be written"), std::string::npos) << game.Output();
    EXPECT_EQ(engine::FileUtil::ReadFile(data / "prefs.db"), stored);
}

}  // namespace
