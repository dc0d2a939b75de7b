// The program over several days on one data folder with --clock: the autoplayer takes each
// day's sign-in (a missed day starts the run again) and turns the wheel the home screen offers,
// and still wins level 1; the flag's accepted form.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "desktop/Options.h"
#include "desktop/StartClock.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

// Two tests judge separate runs of the program by the text they print, while the others call the
// option parser and the clock directly. This helper serves the first: it collects the lines that
// begin with a prefix, accepting a match just at the start of the output or right after a newline,
// so the same words in mid-line are passed over. A last line without a newline is taken to the
// end. The prefix must not be empty, or the search would never advance.
std::vector<std::string> LinesStarting(const std::string& output, const std::string& prefix) {
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = output.find(prefix, at)) != std::string::npos) {
        if (at == 0 || output[at - 1] == '\n') {
            out.push_back(output.substr(at, output.find('\n', at) - at));
        }
        at += prefix.size();
    }
    return out;
}

TEST(DailyProgramTest, DayOneDayTwoThenAMissedDayStartsTheSignInAgain) {
    // One folder serves all three runs, so each finds the profile the run before it saved; the
    // order of the days is part of the test. The 12th is the day left out.
    testing_support::TempFolder data;
    struct Day {
        const char* clock;
        const char* signIn;
    } days[] = {{"2026-05-10T09:00", "autoplay: sign-in day 1"},
                {"2026-05-11T21:30", "autoplay: sign-in day 2"},
                {"2026-05-13T08:15", "autoplay: sign-in day 1"}};
    bool first = true;
    for (const Day& d : days) {
        SCOPED_TRACE(d.clock);
        const auto run = testing_support::RunTilestack(
            std::string("--headless --autoplay --frames 1800 --seed 3 --clock ") + d.clock +
            " --data-dir " + data.Path().string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The whole list is compared, so a second sign-in within one run fails as surely as a
        // missing one.
        EXPECT_EQ(LinesStarting(run.output, "autoplay: sign-in "),
                  std::vector<std::string>{d.signIn})
            << run.output;
        // A day later the wheel has long rested: it is offered and turned once a visit home.
        const auto spins = LinesStarting(run.output, "autoplay: spin ");
        ASSERT_FALSE(spins.empty()) << run.output;
        // The pattern must match the entire line: "autoplay: spin 103 x2" passes, "autoplay: spin
        // 105 x2" does not.
        EXPECT_TRUE(std::regex_match(spins.front(), std::regex("autoplay: spin 10[1-4] x[0-9]+")))
            << spins.front();
        // Asked just of the first run, which starts on an empty folder; the later ones go on from
        // saved progress.
        if (first) {
            EXPECT_NE(run.output.find("autoplay: level 1 won\n"), std::string::npos) << run.output;
            first = false;
        }
    }
}

TEST(DailyProgramTest, TheClockFlagTakesOneLocalTimeAndTheUsageListsIt) {
    struct Case {
        const char* value;
        // Each rejected value breaks one rule: 2026 is no leap year, so February 29 does not
        // exist, and 24:00 is no hour of the day, though both have the right shape.
        bool good;
    } cases[] = {{"2026-05-10T09:00", true},  {"2026-12-31T23:59", true},
                 {"2026-02-29T10:00", false}, {"2026-05-10 09:00", false},
                 {"2026-5-10T09:00", false},  {"2026-05-10T24:00", false},
                 {"tomorrow", false},         {"2026-05-10T09:00:00", false}};
    for (const Case& c : cases) {
        const auto r = desktop::ParseOptions({"--clock", c.value});
        EXPECT_EQ(r.error.empty(), c.good) << c.value << ": " << r.error;
        if (c.good) EXPECT_EQ(r.options.clock, c.value);
    }
    EXPECT_NE(desktop::ParseOptions({"--clock"}).error, "");
    EXPECT_NE(desktop::Usage("tilestack").find("--clock YYYY-MM-DDTHH:MM"), std::string::npos);
}

TEST(DailyProgramTest, TheStartClockRunsOnFromItsStart) {
    const auto start = desktop::StartClock::Parse("2026-05-10T09:00");
    ASSERT_TRUE(start.has_value());
    // Parse gives seconds, as the comparisons below show, while the constructor takes
    // milliseconds.
    const desktop::StartClock clock(*start * 1000);
    const int64_t now = clock.NowUnixSeconds();
    EXPECT_GE(now, *start);
    // The clock keeps running between the two calls, so up to five seconds of drift are allowed.
    EXPECT_LE(now, *start + 5);
    const std::tm local = clock.ToLocal(now);
    EXPECT_EQ(local.tm_mday, 10);
    EXPECT_EQ(local.tm_hour, 9);
}

}  // namespace
