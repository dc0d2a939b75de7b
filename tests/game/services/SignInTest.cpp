// The seven-day sign-in on a manual clock in a real time zone (TZ): which day today's sign-in
// takes after a sign-in yesterday, two days ago, a finished run and the daylight-saving days;
// at most one sign-in a day; what is stored; and the day table's checks.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/services/CommonService.h"
#include "game/services/Services.h"
#include "game/services/SignData.h"
#include "game/services/SignService.h"
#include "json/JToken.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using kitbase::security::PlayerPrefsAES;

// Day n pays n times 10 coins, so an amount paid also tells which day was taken: 40 can only be
// day 4, and 100 only day 5 doubled.
constexpr const char* kSignTable =
    R"j([{"Day":1,"Coin":10},{"Day":2,"Coin":20},{"Day":3,"Coin":30},{"Day":4,"Coin":40},
        {"Day":5,"Coin":50},{"Day":6,"Coin":60},{"Day":7,"Coin":70}])j";

// The system's local time (TZ) at a moment set by the test.
class ZoneClock : public engine::SystemClock {
  public:
    int64_t NowUnixMs() const override { return ms; }
    int64_t ms = 0;
};

// Unix seconds of a local time in the current TZ.
int64_t Local(int y, int mo, int d, int h, int mi) {
    // The empty braces zero the fields not set below, so the result falls on second 0 of the
    // minute.
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    // With -1, mktime decides from the zone's own rules whether summer time applies. A fixed 0
    // would read 9:00 on 10 May as standard time and give a moment one hour late.
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

class SignInTest : public services_test::ServicesFixture {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The value is copied before setenv runs, since the pointer from getenv may no longer be
        // valid afterwards. oldTz_ stays empty when TZ was not set at all, which TearDown treats
        // differently from an empty text.
        if (tz) oldTz_ = tz;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        ServicesFixture::SetUp();
        zone_ = std::make_shared<ZoneClock>();
        // The clock is put in place after the base set-up, so this one is current whatever the
        // base installs. It must also be there before a test builds a service.
        engine::Clock::SetCurrent(zone_);
        game::SignTable::Reset();
        game::Services::Common = std::make_unique<game::CommonService>();
        game::Services::Common->Load(3);
    }
    // The services go down first, and the zone is put back last. TZ belongs to the whole process,
    // so leaving Berlin in place would change the local time of tests that run later.
    void TearDown() override {
        game::Services::Common.reset();
        game::SignTable::Reset();
        ServicesFixture::TearDown();
        if (oldTz_) {
            setenv("TZ", oldTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    void WriteExtraAssets() override {
        ServicesFixture::WriteExtraAssets();
        dir_.Write("assets/SignData.json", kSignTable);
    }
    // zone_ counts in milliseconds, while Local and the stored sign-in time are in seconds.
    void At(int64_t unixSeconds) { zone_->ms = unixSeconds * 1000; }
    // A service as stored: last sign-in and days taken.
    static std::unique_ptr<game::SignService> Stored(int64_t last, int count) {
        // Both values go straight into the prefs and a new service loads them, so nothing carries
        // over from an earlier service. The count is written unchecked, which lets a test store
        // one outside 0..7. A last sign-in of 0 stands for never.
        PlayerPrefsAES::SetLong(game::SignService::kLastSignKey, last);
        PlayerPrefsAES::SetInt(game::SignService::kCountKey, count);
        auto sign = std::make_unique<game::SignService>();
        sign->Load();
        return sign;
    }
    int Coins() const { return game::Services::Common->GetItemAmount(game::ItemType::Coin); }

    std::shared_ptr<ZoneClock> zone_;
    std::optional<std::string> oldTz_;
};

// The rule goes by local calendar dates, not by hours passed. From 00:00 yesterday to 23:59 today
// is 47 h 59 min and the run goes on, while 23:59 two days ago to 9:00 today is only 33 h 1 min
// and the run is lost. When it goes on, the number of days taken is the 0-based index of the next:
// 3 taken gives index 3, which is day 4.
TEST_F(SignInTest, TodaysDayAfterThePreviousSignIn) {
    struct Case {
        const char* what;
        int64_t last;
        int count;
        int64_t now;
        std::optional<int> today;  // 0-based day of the run, none when signed today
    } cases[] = {
        {"never signed", 0, 0, Local(2026, 5, 10, 9, 0), 0},
        {"yesterday 23:59 as day 3", Local(2026, 5, 9, 23, 59), 3, Local(2026, 5, 10, 0, 1), 3},
        {"yesterday 00:00 as day 3", Local(2026, 5, 9, 0, 0), 3, Local(2026, 5, 10, 23, 59), 3},
        {"two days ago as day 3", Local(2026, 5, 8, 23, 59), 3, Local(2026, 5, 10, 9, 0), 0},
        {"day 7 taken yesterday", Local(2026, 5, 9, 12, 0), 7, Local(2026, 5, 10, 9, 0), 0},
        {"signed today", Local(2026, 5, 10, 0, 0), 3, Local(2026, 5, 10, 23, 59), std::nullopt},
        // A 25-hour yesterday (clocks back on 25 October): 24.5 hours since, still yesterday.
        {"after the 25-hour day", Local(2026, 10, 25, 0, 30), 2, Local(2026, 10, 26, 9, 0), 2},
        // A 23-hour day (clocks forward on 29 March) missed: 23.5 hours since, still a gap.
        {"the 23-hour day missed", Local(2026, 3, 28, 23, 30), 2, Local(2026, 3, 30, 0, 0), 0},
        {"signed on the 23-hour day", Local(2026, 3, 29, 0, 10), 4, Local(2026, 3, 30, 23, 50), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is set before Stored, so that Load already runs at the case's own moment.
        At(c.now);
        auto sign = Stored(c.last, c.count);
        // CheckSign, TodayIndex and AlreadyGet answer the same question in three forms and must
        // agree: an index exists exactly when signing in is allowed.
        EXPECT_EQ(sign->CheckSign(), c.today.has_value());
        EXPECT_EQ(sign->TodayIndex(), c.today);
        EXPECT_EQ(sign->AlreadyGet(), !c.today.has_value());
    }
}

TEST_F(SignInTest, OneSignInADayPaysTheDaysCoinsAndIsStoredAtOnce) {
    At(Local(2026, 5, 10, 8, 0));
    auto sign = Stored(Local(2026, 5, 9, 20, 0), 3);
    EXPECT_EQ(sign->SignIn(false), 40);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(sign->SignedCount, 4);
    // The prefs are read directly, with no save call in between, so SignIn itself must have
    // written the count and the time.
    EXPECT_EQ(PlayerPrefsAES::GetIntOrDefault(game::SignService::kCountKey, 0), 4);
    EXPECT_EQ(PlayerPrefsAES::GetLongOrDefault(game::SignService::kLastSignKey, 0),
              Local(2026, 5, 10, 8, 0));
    // A second sign-in the same day, even by video at the day's last second, is refused.
    EXPECT_EQ(sign->SignIn(true), std::nullopt);
    // Local has no seconds argument, so 59 is added to reach 23:59:59.
    At(Local(2026, 5, 10, 23, 59) + 59);
    EXPECT_EQ(sign->SignIn(true), std::nullopt);
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(sign->SignedCount, 4);
    // The next day by video: twice day 5's coins.
    At(Local(2026, 5, 11, 0, 0));
    // The stored time is now 10 May 8:00, so midnight on 11 May is the next day and the run goes
    // on with 4 days taken. Day 5 pays 50, doubled to 100, and 40 + 100 makes 140.
    EXPECT_EQ(sign->SignIn(true), 100);
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(sign->SignedCount, 5);
}

// The stored time equals the very start of the day. A check that only took times later than
// midnight as today would allow a second sign-in at noon.
TEST_F(SignInTest, ASignInExactlyAtMidnightCountsForThatDay) {
    At(Local(2026, 5, 10, 0, 0));
    auto sign = Stored(0, 0);
    EXPECT_EQ(sign->SignIn(false), 10);
    At(Local(2026, 5, 10, 12, 0));
    EXPECT_FALSE(sign->CheckSign());
    EXPECT_EQ(sign->SignIn(false), std::nullopt);
}

// Six days taken makes today day 7, which pays 70 and brings the count to 7. The full count stays
// until the next sign-in, which sets it to 1 instead of raising it to 8.
TEST_F(SignInTest, AFinishedRunStartsAgainAtDayOneTheNextDay) {
    At(Local(2026, 5, 10, 9, 0));
    auto sign = Stored(Local(2026, 5, 9, 9, 0), 6);
    EXPECT_EQ(sign->SignIn(false), 70);
    EXPECT_EQ(sign->SignedCount, 7);
    EXPECT_EQ(sign->TodayIndex(), std::nullopt);
    At(Local(2026, 5, 11, 9, 0));
    EXPECT_EQ(sign->TodayIndex(), 0);
    EXPECT_EQ(sign->SignIn(false), 10);
    EXPECT_EQ(sign->SignedCount, 1);
}

// A count of 42 acts like a finished run and -5 like no day taken. Used as they are, both would
// point outside the seven rows.
TEST_F(SignInTest, AStoredCountOutsideTheRunIsKeptInsideIt) {
    At(Local(2026, 5, 10, 9, 0));
    EXPECT_EQ(Stored(Local(2026, 5, 9, 9, 0), 42)->TodayIndex(), 0);
    EXPECT_EQ(Stored(Local(2026, 5, 9, 9, 0), -5)->TodayIndex(), 0);
}

TEST_F(SignInTest, AFaultyDayTableSignsNothingIn) {
    dir_.Write("assets/SignData.json", R"([{"Day":1,"Coin":10}])");
    // Reset comes after the write, so the next use of the table reads the one-row file.
    game::SignTable::Reset();
    At(Local(2026, 5, 10, 9, 0));
    auto sign = Stored(0, 0);
    // The refusal comes before anything changes: no day is counted and no coins are paid.
    EXPECT_EQ(sign->SignIn(false), std::nullopt);
    EXPECT_EQ(sign->SignedCount, 0);
    EXPECT_EQ(Coins(), 0);
}

// One fault anywhere refuses all rows. The bad tables have six days, eight days, a coin amount as
// text, a negative amount together with a fractional day, and an object in place of the array.
TEST(SignTableTest, TheTableIsCheckedWhole) {
    struct Case {
        const char* table;
        bool good;
    } cases[] = {
        {kSignTable, true},
        {R"([{"Day":1,"Coin":1},{"Day":2,"Coin":1},{"Day":3,"Coin":1},{"Day":4,"Coin":1},
             {"Day":5,"Coin":1},{"Day":6,"Coin":1}])",
         false},
        {R"([{"Day":1,"Coin":1},{"Day":2,"Coin":1},{"Day":3,"Coin":1},{"Day":4,"Coin":1},
             {"Day":5,"Coin":1},{"Day":6,"Coin":1},{"Day":7,"Coin":1},{"Day":8,"Coin":1}])",
         false},
        {R"([{"Day":1,"Coin":1},{"Day":2,"Coin":1},{"Day":3,"Coin":"1"},{"Day":4,"Coin":1},
             {"Day":5,"Coin":1},{"Day":6,"Coin":1},{"Day":7,"Coin":1}])",
         false},
        {R"([{"Day":1,"Coin":1},{"Day":2,"Coin":1},{"Day":3,"Coin":-1},{"Day":4,"Coin":1},
             {"Day":5,"Coin":1},{"Day":6,"Coin":1},{"Day":7.5,"Coin":1}])",
         false},
        {R"({"Day":1,"Coin":1})", false},
    };
    for (const Case& c : cases) {
        auto token = kitbase::json::JToken::Parse(c.table);
        ASSERT_TRUE(token.has_value()) << c.table;
        game::TableFaults faults("SignData");
        const auto rows = game::SignTable::Parse(*token, faults);
        EXPECT_EQ(faults.Empty(), c.good) << c.table;
        // An empty result on a fault keeps callers from working with the rows that were read
        // before the bad one.
        EXPECT_EQ(rows.size(), c.good ? 7u : 0u) << c.table;
    }
}

}  // namespace
