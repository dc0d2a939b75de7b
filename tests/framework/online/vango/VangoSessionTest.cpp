/*
 * Checks how VangoCenter keeps its session and event log in files across starts, pauses and
 * account changes. Most tests write the files or preferences of an earlier run, call Init, and
 * read back what it left on disk. Init takes over the old data first, then either continues the
 * saved session or logs a "close" and an "open". The clock moves only when a test moves it, so
 * times can be compared to the second. Whatever Init is to find, callbacks included, must be in
 * place before it is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "tests/framework/online/vango/VangoFixture.h"

namespace kitbase::vango {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VangoSessionTest : public VangoFixture {
  protected:
    // `last` is the time of the latest save; Init measures the pause from it, not from `start`.
    void WriteSession(const std::string& id, int64_t start, int64_t last) {
        WriteFile(VangoFiles::Session(),
                  json::JObject{{"se", id}, {"start", start}, {"last", last}}.ToString());
    }
    json::JObject SessionFile() {
        return json::JObject::OptParse(
            engine::FileUtil::ReadTextFile(VangoFiles::Session()).value_or(""));
    }
};

TEST_F(VangoSessionTest, InitContinuesOrStartsTheSession) {
    const int64_t now = Now();
    struct Case {
        const char* name;
        bool file;
        int64_t start, last;
        bool continues;
        std::vector<std::string> events;
    };
    // A pause of 30 s still continues the session, 31 s ends it. The old session is then closed at
    // its last save, not at the present time. With times that cannot be right, a save in the
    // future or one before the start, a new session opens and no "close" is logged for the old
    // one.
    const Case cases[] = {
        {"no file", false, 0, 0, false, {"open@" + std::to_string(now)}},
        {"saved 30 s ago", true, now - 100, now - 30, true, {}},
        {"saved 31 s ago",
         true,
         now - 100,
         now - 31,
         false,
         {"close@" + std::to_string(now - 31), "open@" + std::to_string(now)}},
        {"clock set back", true, now + 50, now + 100, false, {"open@" + std::to_string(now)}},
        {"last before start", true, now - 10, now - 20, false, {"open@" + std::to_string(now)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes every case a fresh start. The folder has to go before WriteSession, or events of
        // the case before would show up in Stored.
        VangoCenter::ResetState();
        std::filesystem::remove_all(VangoFiles::Folder());
        if (c.file) WriteSession("old", c.start, c.last);
        VangoCenter::Init(Config());
        EXPECT_EQ(Stored(true), c.events);
        if (c.continues) {
            EXPECT_EQ(VangoCenter::SessionId(), "old");
            EXPECT_EQ(VangoCenter::SessionStart(), c.start);
        } else {
            EXPECT_EQ(VangoCenter::SessionId().size(), 32u);
            EXPECT_EQ(VangoCenter::SessionId().find_first_not_of("0123456789abcdef"),
                      std::string::npos);
            // Init saves a new session at once, without waiting for a frame.
            EXPECT_EQ(SessionFile()["se"].OptString(), VangoCenter::SessionId());
            EXPECT_EQ(SessionFile()["last"].OptLong(0), now);
        }
    }
}

TEST_F(VangoSessionTest, CloseEventsCarryTheOldSessionAndAccountsAreLogged) {
    // 40 s is over the limit, so Init closes "old" at its last save: 1767225600 - 40 = 1767225560.
    WriteSession("old", Now() - 100, Now() - 40);
    VangoCenter::Init(Config());
    VangoCenter::SetAccount("u1", "Ann");
    VangoCenter::SetAccount("u1", "Ann");  // the same account: nothing
    clock_->AdvanceSeconds(3);
    // Another account ends the running session: a "close" and an "open" are logged before the
    // login, all 3 s after the start.
    VangoCenter::SetAccount("u2", "Bob");
    auto events = json::JArray::OptParse(
        engine::FileUtil::ReadTextFile(VangoFiles::Event(VangoFiles::EventIds().back()))
            .value_or(""));
    ASSERT_EQ(events.Count(), 6);
    EXPECT_EQ(events[0].ToString(), R"({"type":"close","sid":"old","time":1767225560})");
    const std::string first = events[1]["sid"].OptString();
    // Nobody has logged in yet, so this "open" has no "uid", unlike the one after the switch.
    EXPECT_EQ(events[1].ToString(),
              R"({"type":"open","sid":")" + first + R"(","time":1767225600})");
    EXPECT_EQ(events[2].ToString(), R"({"type":"login","time":1767225600,"sid":")" + first +
                                        R"(","uid":"u1","name":"Ann"})");
    EXPECT_EQ(events[3].ToString(),
              R"({"type":"close","sid":")" + first + R"(","time":1767225603})");
    const std::string second = VangoCenter::SessionId();
    EXPECT_NE(second, first);
    // The new session opens under the account it replaces; then the new login follows.
    EXPECT_EQ(events[4].ToString(),
              R"({"type":"open","sid":")" + second + R"(","time":1767225603,"uid":"u1"})");
    EXPECT_EQ(events[5]["uid"].OptString(), "u2");
}

TEST_F(VangoSessionTest, FramesSaveTheSessionAndAResumeAfterThirtySecondsStartsANewOne) {
    VangoCenter::Init(Config());
    const std::string first = VangoCenter::SessionId();
    Frame(0.5f);  // the first frame saves at once
    EXPECT_EQ(SessionFile()["last"].OptLong(0), Now());
    // The clock then stands at 10.5 s. Saves 5 s apart fall at 0.5, 5.5 and 10.5, and the last is
    // stored in whole seconds.
    for (int i = 0; i < 10; ++i) Frame(1.0f);
    EXPECT_EQ(SessionFile()["last"].OptLong(0), kStart + 10);  // every 5 s

    engine::Engine::SetPaused(true);
    // Pausing also writes the time to the preferences, under a key that Init takes over at the
    // next start.
    EXPECT_EQ(engine::Prefs::GetString("X_ALIVE"), std::to_string(Now()));
    clock_->AdvanceSeconds(20);
    engine::Engine::SetPaused(false);  // saved 20.5 s ago: the same session
    EXPECT_EQ(VangoCenter::SessionId(), first);
    engine::Engine::SetPaused(true);
    clock_->AdvanceSeconds(40);
    engine::Engine::SetPaused(false);
    EXPECT_NE(VangoCenter::SessionId(), first);
    // The first resume logged nothing; the second one closed the old session and opened the new.
    EXPECT_THAT(Stored(), ElementsAre("open", "close", "open"));
}

TEST_F(VangoSessionTest, OldPreferencesMoveIntoFilesOnce) {
    using engine::Prefs;
    const int64_t now = Now();
    Prefs::SetInt("X_HB_INTERVAL", 7);
    Prefs::SetString("X_CONFIG", R"({"a":1})");
    Prefs::SetString("X_ALIVE", std::to_string(now - 10));
    // The old form is the id and the start time, joined by a comma. The last save is kept apart,
    // in X_ALIVE.
    Prefs::SetString("X_SESSION_NOW", "abc," + std::to_string(now - 100));
    Prefs::SetString("X_SESSION_LOG", Events(2));
    std::vector<std::string> seen;
    VangoCenter::OnConfigInited = [&](const json::JObject& config) {
        seen.push_back(config.ToString());
    };
    VangoCenter::Init(Config());
    // With the keys gone, a later start cannot bring the same events in twice.
    for (const char* key :
         {"X_HB_INTERVAL", "X_CONFIG", "X_ALIVE", "X_SESSION_NOW", "X_SESSION_LOG"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    }
    EXPECT_EQ(VangoCenter::HbInterval(), 7);
    EXPECT_THAT(seen, ElementsAre(R"({"a":1})"));
    EXPECT_EQ(VangoCenter::SessionId(), "abc");  // alive 10 s ago: continued
    // Only the two old events: a continued session logs no "open".
    EXPECT_THAT(Stored(), ElementsAre("login", "login"));
    EXPECT_EQ(engine::FileUtil::ReadTextFile(VangoFiles::Param()), R"({"hbInterval":7})");
}

TEST_F(VangoSessionTest, FilesThatDoNotParseAreMovedAsideAndDefaultsUsed) {
    WriteFile(VangoFiles::Param(), "{\"hbInterval\":");
    // Valid JSON of the wrong kind counts as broken too: an array where an object is needed here,
    // and the reverse for the pending file.
    WriteFile(VangoFiles::ConfigFile(), "[1,2]");
    WriteFile(VangoFiles::Session(), "\x01garbage");
    WriteFile(VangoFiles::Event(100), "[{\"type\":\"login\"");  // torn
    WriteFile(VangoFiles::Pending(), "{}");                     // not an array
    WriteFile(VangoFiles::Event(200), Events(1));
    std::vector<std::string> seen;
    VangoCenter::OnConfigInited = [&](const json::JObject& c) { seen.push_back(c.ToString()); };
    VangoCenter::Init(Config());
    EXPECT_EQ(VangoCenter::HbInterval(), 0);
    EXPECT_THAT(seen, ElementsAre("{}"));
    EXPECT_EQ(VangoCenter::SessionId().size(), 32u);
    EXPECT_EQ(Aside().size(), 4u);  // param, config, session, pending
    // The newest file had room: the session's "open" joins it.
    EXPECT_EQ(VangoFiles::EventIds().back(), 200);
    EXPECT_THAT(Stored(), ElementsAre("login", "open"));
    // Init does not move the torn event file aside; that happens when an upload comes to it.
    EXPECT_THAT(VangoFiles::EventIds(), ElementsAre(100, 200));  // the torn one waits its turn
}

TEST_F(VangoSessionTest, PendingEventsAreMergedOnStart) {
    WriteFile(VangoFiles::Event(100), Events(2));
    WriteFile(VangoFiles::Pending(), Events(1, "close"));
    VangoCenter::Init(Config());
    EXPECT_FALSE(std::filesystem::exists(VangoFiles::Pending()));
    // Pending events go behind the stored ones but before the "open" of this start, which keeps
    // the log in order.
    EXPECT_THAT(Stored(), ElementsAre("login", "login", "close", "open"));
}

TEST_F(VangoSessionTest, AFullFileStartsANewOneAndDropsFilesOlderThanTwoWeeks) {
    const int64_t now = Now();
    const int64_t day = 24 * 3600;
    // The id of an event file is a time in seconds, which is how its age is known. 15 days is over
    // the two weeks, 13 is not.
    WriteFile(VangoFiles::Event(now - 15 * day), Events(1));
    WriteFile(VangoFiles::Event(now - 13 * day), Events(1));
    WriteFile(VangoFiles::Event(now - 10), Events(49));
    VangoCenter::Init(Config());  // the open makes 50
    // All three are still there: old files are dropped when a new file is started, not by Init as
    // such.
    EXPECT_EQ(VangoFiles::EventIds().size(), 3u);
    VangoCenter::SetAccount("u1", "Ann");
    EXPECT_THAT(VangoFiles::EventIds(), ElementsAre(now - 13 * day, now - 10, now));
    // 1 event from 13 days ago, 50 in the full file and the login in the new one.
    EXPECT_THAT(Stored(), testing::SizeIs(52));

    const int64_t afterFull = VangoFiles::EventIds().back();
    EXPECT_EQ(afterFull, now);
    // Without a platform address nothing is sent, however long it runs; said once.
    for (int i = 0; i < 20; ++i) Frame(1.0f);
    EXPECT_EQ(engine::HttpRequest::ActiveCount(), 0);
    EXPECT_EQ(LinesWith("no platform address is set"), 1);
    EXPECT_THAT(Stored(), testing::SizeIs(52));
}

}  // namespace
}  // namespace kitbase::vango
