// The real store under a real crash: a child process writes and is killed with SIGKILL.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/detail/PrefsStore.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

struct Child {
    pid_t pid = -1;
    int reports = -1;  // read end of the pipe the child reports on
};

// Runs body in a child process that may write ints to the given pipe; it never returns.
template <typename Body>
Child Spawn(Body body) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

bool ReadInt(int fd, int* value) {
    return ::read(fd, value, sizeof *value) == sizeof *value;
}

void Report(int fd, int value) {
    if (::write(fd, &value, sizeof value) != sizeof value) ::_exit(3);
}

void KillAndReap(const Child& child) {
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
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

}  // namespace
}  // namespace engine
