// The desktop's kept notifications: due times, daily ones moving on, the file across starts, an
// unreadable file.

#include "desktop/host/NotificationStore.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace desktop {
namespace {

// One day in milliseconds, the unit in which the store keeps its times.
constexpr int64_t kDay = 24LL * 3600 * 1000;

TEST(NotificationStoreTest, DueOnesAreTakenOnceAndDailyOnesMoveOn) {
    NotificationStore store;
    store.Add({"once", "", 1000, false});
    store.Add({"daily", "", 2000, true});
    store.Add({"later", "", 5000, false});
    EXPECT_TRUE(store.TakeDue(999).empty());

    // The limit is inclusive: the one set for exactly 2000 is taken together with the one for
    // 1000.
    auto due = store.TakeDue(2000);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].title, "once");
    EXPECT_EQ(due[1].title, "daily");
    // "once" is gone and "daily" has moved a day ahead, so nothing is due until "later" at 5000.
    EXPECT_TRUE(store.TakeDue(4999).empty());
    ASSERT_EQ(store.All().size(), 2u);
    EXPECT_EQ(store.All()[0].time, 2000 + kDay);

    // Closed for three days: shown once, then due at the same time of the next day.
    due = store.TakeDue(2000 + 3 * kDay + 10);
    // "later" and "daily". Three daily times have passed by now, but they give a single entry.
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(store.All().size(), 1u);
    // The time moves by whole days to the first one after now: 2000 + 3 days is already 10 ms
    // past, so it becomes 2000 + 4 days.
    EXPECT_EQ(store.All()[0].time, 2000 + 4 * kDay);
}

TEST(NotificationStoreTest, TheFileKeepsThemAcrossStarts) {
    testing_support::TempFolder dir;
    const auto file = dir / NotificationStore::kFileName;
    {
        // The block ends the first store before the file is read again.
        NotificationStore store(file);
        // A quote that JSON has to escape, and bytes outside ASCII, both of which must come back
        // unchanged.
        store.Add({"Spin \"now\"", "\xe8\xbd\xac\xe7\x9b\x98", 1767229200000, true});
        store.Add({"gone", "", 10, false});
        // Taking a notification has to reach the file too, or "gone" would return at the next
        // start.
        store.TakeDue(10);
    }
    NotificationStore again(file);
    ASSERT_EQ(again.All().size(), 1u);
    EXPECT_EQ(again.All()[0].title, "Spin \"now\"");
    EXPECT_EQ(again.All()[0].message, "\xe8\xbd\xac\xe7\x9b\x98");
    EXPECT_EQ(again.All()[0].time, 1767229200000);
    EXPECT_TRUE(again.All()[0].isRepeatDay);
    again.Clear();
    // A third store reads the file, which shows that Clear emptied it and not just the list in
    // memory.
    EXPECT_TRUE(NotificationStore(file).All().empty());
}

TEST(NotificationStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    engine::Log::SetQuiet(true);
    testing_support::TempFolder dir;
    const auto file = dir / NotificationStore::kFileName;
    // JSON that breaks off in the middle, as an interrupted write would leave it.
    dir.Write(NotificationStore::kFileName, "[{\"title\": ");
    NotificationStore store(file);
    EXPECT_TRUE(store.All().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    int kept = 0;
    // Only the start of the name is compared, so the rest of it is free. Each match adds one to
    // the count.
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        kept += e.path().filename().string().starts_with("notifications.json.unreadable");
    EXPECT_EQ(kept, 1);
    store.Add({"new", "", 1, false});
    // With the old file out of the way, new entries are written under the usual name and can be
    // read back.
    EXPECT_EQ(NotificationStore(file).All().size(), 1u);
}

}  // namespace
}  // namespace desktop
