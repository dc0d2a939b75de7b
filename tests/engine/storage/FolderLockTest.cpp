/*
 * Checks who gets a folder's lock and what the others learn about the holder, both within one
 * process and across processes. Children report through a pipe, so the parent looks only once the
 * child has tried to take the lock.
 */
#include "engine/storage/FolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using namespace testing_support;

TEST(FolderLock, OneHolderAtATimeNamedToTheOthers) {
    TempFolder dir;
    {
        FolderLock first(dir.Path());
        ASSERT_TRUE(first.Held());
        FolderLock second(dir.Path());  // another open of the file, as another copy would
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.HeldByOther());
        EXPECT_EQ(second.Holder(), ::getpid());
    }
    FolderLock again(dir.Path());  // released with its holder
    EXPECT_TRUE(again.Held());
}

TEST(FolderLock, AKilledHolderLeavesTheFolderFree) {
    TempFolder dir;
    // The child never leaves its loop, so the lock's destructor does not run; the lock can only be
    // freed by the process ending.
    Child child = Spawn([&](int out) {
        FolderLock lock(dir.Path());
        Report(out, lock.Held() ? 1 : 0);
        for (;;) ::pause();
    });
    int held = 0;
    ASSERT_TRUE(ReadInt(child.reports, &held));
    EXPECT_EQ(held, 1);
    {
        FolderLock meanwhile(dir.Path());
        EXPECT_TRUE(meanwhile.HeldByOther());
        EXPECT_EQ(meanwhile.Holder(), child.pid);
    }
    KillAndReap(child);
    ::close(child.reports);
    FolderLock after(dir.Path());
    EXPECT_TRUE(after.Held());
}

TEST(FolderLock, AReadOnlyFolderWithoutALockFileIsNeitherHeldNorBusy) {
    TempFolder dir;
    LetOthersRead(dir.Path());
    ReadOnlyFolder readOnly(dir.Path());
    Child child = Spawn([&](int out) {
        if (!BecomeUserWithoutWriteAccess()) ::_exit(4);
        FolderLock lock(dir.Path());
        // Packs three answers into one int: 1 for held, 2 for held by another, 4 for a problem
        // text. The expected 4 means neither held nor busy, but with a reason given.
        Report(out, (lock.Held() ? 1 : 0) + (lock.HeldByOther() ? 2 : 0) +
                        (lock.Problem().empty() ? 0 : 4));
    });
    int state = -1;
    ASSERT_TRUE(ReadInt(child.reports, &state));
    ReadAllAndReap(child);
    EXPECT_EQ(state, 4);
}

}  // namespace
}  // namespace engine
