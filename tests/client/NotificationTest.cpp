// Local notifications: due times on a manual clock, daily reminders armed on pause and cancelled
// on resume.

#include <gtest/gtest.h>

#include "client/NotificationModule.h"
#include "tests/client/ClientFixture.h"

namespace gameclient::testing {
namespace {

// Checks how a notification time becomes a due time and when the module passes notifications to
// the host. The fixture's manual clock and UTC offset make due times exact. Repeating records are
// only collected by AddRepeat and go out when the engine is paused, while Send goes out
// immediately; resuming cleans what was scheduled.
class NotificationTest : public ClientFixture {};

constexpr int64_t kNoonJan1 = 1767268800;  // 2026-01-01 12:00:00 UTC

TEST_F(NotificationTest, DueTimesFollowTheLocalClock) {
    clock_->SetUnixSeconds(kNoonJan1 + 30 * 60 + 15);  // 12:30:15
    clock_->SetUtcOffset(8 * 3600);                      // local 20:30:15
    // Noon UTC is 20:00 at UTC+8, so local midnight lies 20 hours earlier.
    const int64_t localMidnight = kNoonJan1 - 20 * 3600;  // 2026-01-01 00:00 at UTC+8
    struct Case {
        const char* name;
        // Hour, minute, second, then a delay in seconds; -1 means not set. A delay counts from
        // now. Otherwise unset minutes and seconds become 0, and an unset hour becomes the current
        // local one. A time already past stays on today's date.
        NotificationTime time;
        int64_t due;
        NotificationTime kept;
    } cases[] = {
        {"delay", {-1, -1, -1, 90}, kNoonJan1 + 30 * 60 + 15 + 90, {-1, -1, -1, 90}},
        {"hour only", {21, -1, -1, 0}, localMidnight + 21 * 3600, {21, 0, 0, 0}},
        {"nothing set is this hour", {-1, -1, -1, 0}, localMidnight + 20 * 3600, {20, 0, 0, 0}},
        {"in the past", {8, 15, 30, 0}, localMidnight + 8 * 3600 + 15 * 60 + 30, {8, 15, 30, 0}},
    };
    for (Case& c : cases) {
        // Has to run before the check of kept, because it writes the filled-in fields back into
        // the time: {21, -1, -1, 0} becomes {21, 0, 0, 0}.
        EXPECT_EQ(c.time.ToDateTime(), c.due) << c.name;
        EXPECT_EQ(c.time, c.kept) << c.name;
        EXPECT_EQ(c.time.ToTimeMillis(), c.due * 1000) << c.name;
    }
}

TEST_F(NotificationTest, RemindersAreArmedOnPauseAndCancelledOnResume) {
    Client* client = StartClient();
    ASSERT_NE(client->Notification, nullptr);
    EXPECT_EQ(host_->CallsOf("cleanNotification").size(), 1u);  // at start-up

    NotificationInfo daily{"Come back", "Your tiles miss you", {20, -1, -1, 0}};
    client->Notification->AddRepeat(daily);
    client->Notification->AddRepeat(daily);  // the same record once
    client->Notification->AddRepeat({"Bonus", "A gift waits", {-1, -1, -1, 3600}});
    EXPECT_EQ(client->Notification->RepeatDayMessage().size(), 2u);

    engine::Engine::SetPaused(true);
    auto scheduled = host_->CallsOf("localNotification");
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].args[0], "Come back");
    EXPECT_EQ(scheduled[0].args[1], "Your tiles miss you");
    // The record was added with minutes and seconds unset, and the scheduled time matches 20:00:00
    // exactly.
    EXPECT_EQ(scheduled[0].args[2], std::to_string(NotificationTime{20, 0, 0, 0}.ToTimeMillis()));
    EXPECT_EQ(scheduled[0].args[3], "true");

    engine::Engine::SetPaused(false);
    EXPECT_EQ(host_->CallsOf("cleanNotification").size(), 2u);
}

TEST_F(NotificationTest, SendSchedulesOnceAndNotDaily) {
    Client* client = StartClient();
    client->Notification->Send({"Lives", "Full again", {-1, -1, -1, 60}});
    auto scheduled = host_->CallsOf("localNotification");
    ASSERT_EQ(scheduled.size(), 1u);
    // Due times are whole seconds: a clock at 1767268800500 ms plus 60 seconds gives
    // 1767268860000.
    EXPECT_EQ(scheduled[0].args[2], std::to_string((clock_->NowUnixMs() / 1000 + 60) * 1000));
    EXPECT_EQ(scheduled[0].args[3], "false");
    EXPECT_TRUE(client->Notification->RepeatDayMessage().empty());
}

TEST_F(NotificationTest, WithoutAClientNotificationsAreDroppedWithOneLine) {
    NotificationModule module;
    module.Send({"a", "b", {-1, -1, -1, 5}});
    module.Clean();
    EXPECT_TRUE(host_->CallsOf("localNotification").empty());
    // Two calls are made without a client, but only one problem is reported.
    EXPECT_EQ(problems_.size(), 1u);
}

}  // namespace
}  // namespace gameclient::testing
