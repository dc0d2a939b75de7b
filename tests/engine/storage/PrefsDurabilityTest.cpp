// The real store under a real crash: a child process writes and is killed with SIGKILL.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/storage/FileUtil.h"
#include "engine/storage/detail/PrefsStore.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::Child;
using testing_support::KillAndReap;
using testing_support::ReadInt;
using testing_support::Report;
using testing_support::Spawn;
using testing_support::TempFolder;

// Names of the files SQLite could not read that a store moved aside.
std::vector<std::string> MovedAside(const TempFolder& dir) {
    std::vector<std::string> out;
    for (const std::string& name : FileUtil::ListFiles(dir.Path()))
        if (name.find(".corrupt-") != std::string::npos) out.push_back(name);
    return out;
}

TEST(PrefsDurability, KillAfterSaveKeepsExactlyTheSavedValues) {
    TempFolder dir;
    auto file = dir / "prefs.db";
    Child child = Spawn([&](int out) {
        PrefsStore store(file);
        store.SetString("name", "saved");
        store.SetInt("level", 7);
        store.SetFloat("volume", 0.25f);
        store.SetInt("doomed", 1);
        if (!store.Save()) ::_exit(2);
        Report(out, 1);
        for (int i = 0;; ++i) {  // keeps writing, never saving, until killed
            store.SetInt("level", i);
            store.SetString("name", "unsaved");
            store.SetInt("extra" + std::to_string(i % 100), i);
            store.DeleteKey("doomed");
        }
    });
    ASSERT_GT(child.pid, 0);
    int saved = 0;
    ASSERT_TRUE(ReadInt(child.reports, &saved));
    KillAndReap(child);
    ::close(child.reports);

    PrefsStore store(file);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_EQ(store.GetString("name"), "saved");
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetInt("doomed"), 1);
    EXPECT_FALSE(store.HasKey("extra0"));
}

// Killed at an arbitrary moment of a stream of saves, the store holds one whole save: the
// last one reported or the one after it, never a mix.
TEST(PrefsDurability, KillDuringSavesLeavesOneWholeSave) {
    TempFolder dir;
    auto file = dir / "prefs.db";
    Child child = Spawn([&](int out) {
        PrefsStore store(file);
        for (int i = 1;; ++i) {
            store.SetInt("counter", i);
            store.SetString("copy", std::to_string(i) + std::string(3000, 'p'));
            store.SetInt("slot" + std::to_string(i % 40), i);
            if (!store.Save()) ::_exit(2);
            Report(out, i);
        }
    });
    ASSERT_GT(child.pid, 0);
    int last = 0;
    for (int n = 0; n < 25; ++n) ASSERT_TRUE(ReadInt(child.reports, &last));
    KillAndReap(child);
    for (int more; ReadInt(child.reports, &more);) last = more;  // reports already in the pipe
    ::close(child.reports);

    PrefsStore store(file);
    ASSERT_TRUE(store.IsOpen());
    int counter = store.GetInt("counter");
    EXPECT_TRUE(counter == last || counter == last + 1) << counter << " vs " << last;
    EXPECT_EQ(store.GetString("copy"), std::to_string(counter) + std::string(3000, 'p'));
    EXPECT_EQ(store.GetInt("slot" + std::to_string(counter % 40)), counter);
}

// The same, run after run on one file: each run starts from a whole store that holds at least
// what the runs before it reported saved, and no run finds the file damaged.
TEST(PrefsDurability, ManyKilledRunsLoseNothingSavedAndNeverDamageTheStore) {
    constexpr int kRuns = 60;
    constexpr int kInconsistent = -1;
    TempFolder dir;
    const auto file = dir / "prefs.db";
    std::mt19937 pick(12);
    int reported = 0;  // the last save any run reported
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Child child = Spawn([&](int out) {
            PrefsStore store(file);
            if (!store.IsOpen()) ::_exit(2);
            int counter = store.GetInt("counter");
            const bool whole =
                store.GetString("copy") ==
                    (counter ? std::to_string(counter) + std::string(counter % 3000, 'p') : "") &&
                (counter == 0 || store.GetInt("slot" + std::to_string(counter % 40)) == counter);
            Report(out, whole ? counter : kInconsistent);
            for (;;) {
                ++counter;
                store.SetInt("counter", counter);
                store.SetString("copy", std::to_string(counter) + std::string(counter % 3000, 'p'));
                store.SetInt("slot" + std::to_string(counter % 40), counter);
                if (!store.Save()) ::_exit(2);
                Report(out, counter);
            }
        });
        ASSERT_GT(child.pid, 0);
        int found = kInconsistent;
        ASSERT_TRUE(ReadInt(child.reports, &found)) << "the store did not open";
        EXPECT_NE(found, kInconsistent);
        EXPECT_GE(found, reported);  // nothing reported saved was lost
        int last = found;
        const int saves = 1 + static_cast<int>(pick() % 12);
        for (int n = 0; n < saves; ++n) ASSERT_TRUE(ReadInt(child.reports, &last));
        KillAndReap(child);  // most often in the middle of the next save
        for (int more; ReadInt(child.reports, &more);) last = more;
        ::close(child.reports);
        reported = last;
        EXPECT_TRUE(MovedAside(dir).empty());
    }
    PrefsStore store(file);
    ASSERT_TRUE(store.IsOpen());
    const int counter = store.GetInt("counter");
    EXPECT_TRUE(counter == reported || counter == reported + 1) << counter << " vs " << reported;
}

}  // namespace
}  // namespace engine
