/*
 * Tests typed preferences kept in engine::Prefs under the MD5 of their name, with the value
 * enciphered as text. Because every type goes through text, a value written as one type can be
 * read as another if it parses. Plain getters return the default for a missing or unparsable value
 * but throw when the stored text cannot be deciphered; the OrDefault forms log that case and
 * return the default. Some tests reach past the wrapper into engine::Prefs to plant or inspect the
 * stored text.
 */
#include "framework/security/PlayerPrefsAES.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/security/MD5Util.h"
#include "framework/security/SecurityError.h"
#include "tests/support/TempFolder.h"

namespace kitbase::security {
namespace {

class PlayerPrefsAESTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Prefs::Open(dir_ / "prefs.db"); }
    // Runs before dir_ is destroyed, so the store is closed before its folder object goes.
    void TearDown() override { engine::Prefs::Close(); }
    testing_support::TempFolder dir_;
};

TEST_F(PlayerPrefsAESTest, TypedRoundTripsAndDefaults) {
    EXPECT_EQ(PlayerPrefsAES::GetInt("never", 5), 5);
    PlayerPrefsAES::SetInt("a", -12);
    EXPECT_EQ(PlayerPrefsAES::GetInt("a", 0), -12);
    EXPECT_EQ(PlayerPrefsAES::GetLong("a", 0), -12);

    PlayerPrefsAES::SetBool("b", true);
    EXPECT_TRUE(PlayerPrefsAES::GetBool("b", false));
    EXPECT_EQ(PlayerPrefsAES::GetString("b"), "True");
    EXPECT_EQ(PlayerPrefsAES::GetInt("b", 3), 3);  // deciphers, does not parse

    // This is 2^53 + 1, the first positive integer a double cannot hold, so any detour through
    // floating point would change it.
    PlayerPrefsAES::SetLong("l", 9007199254740993LL);
    EXPECT_EQ(PlayerPrefsAES::GetLong("l", 0), 9007199254740993LL);
    EXPECT_EQ(PlayerPrefsAES::GetInt("l", 7), 7);  // out of the 32-bit range

    PlayerPrefsAES::SetDouble("d", 0.1);
    // Exact equality is intended: the text must hold enough digits to restore the very same
    // double.
    EXPECT_EQ(PlayerPrefsAES::GetDouble("d", 0), 0.1);
    PlayerPrefsAES::SetFloat("f", 2.5f);
    EXPECT_EQ(PlayerPrefsAES::GetFloat("f", 0), 2.5f);

    PlayerPrefsAES::SetString("s", "");
    // An empty string reads back as the default, so callers cannot tell it from a name never set.
    EXPECT_EQ(PlayerPrefsAES::GetString("s", "x"), "x");
    PlayerPrefsAES::SetString("u", "\xe4\xb8\xad\xe6\x96\x87 text");
    EXPECT_EQ(PlayerPrefsAES::GetString("u"), "\xe4\xb8\xad\xe6\x96\x87 text");
}

TEST_F(PlayerPrefsAESTest, TextFormsParseLeniently) {
    struct Case {
        const char* stored;
        bool parses;
        int64_t value;
    } cases[] = {{" 42 ", true, 42},
                 {"-7", true, -7},
                 {"+3", true, 3},
                 {"4.5", false, 0},
                 {"", false, 0},
                 {"12a", false, 0},
                 {"99999999999999999999", false, 0}};
    // Spaces around the number and a leading plus are accepted, but the whole text must be an
    // integer. The last case has 20 digits, beyond the 64-bit range, and is refused, not clamped.
    for (const auto& c : cases) {
        int64_t v = 0;
        EXPECT_EQ(PlayerPrefsAES::ParseLong(c.stored, v), c.parses) << c.stored;
        if (c.parses) {
            EXPECT_EQ(v, c.value) << c.stored;
        }
    }
    bool b = false;
    // Surrounding white space and letter case do not matter, but other words such as "yes" are not
    // taken as booleans.
    EXPECT_TRUE(PlayerPrefsAES::ParseBool("  tRuE\n", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(PlayerPrefsAES::ParseBool("yes", b));
}

TEST_F(PlayerPrefsAESTest, KeyIsHashedAndValueEnciphered) {
    PlayerPrefsAES::SetString("k", "v");
    EXPECT_FALSE(engine::Prefs::HasKey("k"));
    const std::string key = MD5Util::GetMD5(std::string_view("k"));
    ASSERT_EQ(key.size(), 32u);
    ASSERT_TRUE(engine::Prefs::HasKey(key));
    EXPECT_NE(engine::Prefs::GetString(key), "v");
}

TEST_F(PlayerPrefsAESTest, UndecipherableValueThrowsButOrDefaultReadsDefaultAndLogsOnce) {
    // Written straight to the store under the hashed name, skipping encipherment, to leave a value
    // that cannot be deciphered.
    engine::Prefs::SetString(PlayerPrefsAES::StoreKey("lang"), "not base64 !!");
    EXPECT_ANY_THROW(PlayerPrefsAES::GetString("lang"));
    // The default given here does not cover a broken value, only a missing or unparsable one.
    EXPECT_ANY_THROW(PlayerPrefsAES::GetInt("lang", 1));

    int errors = 0;
    engine::Log::SetQuiet(true);
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        // Counts only this class's errors, so unrelated lines do not disturb the total.
        if (level == engine::LogLevel::Error && line.find("PlayerPrefsAES") != line.npos) ++errors;
        EXPECT_EQ(line.find("not base64"), line.npos);  // the stored text is never logged
    });
    EXPECT_EQ(PlayerPrefsAES::GetIntOrDefault("lang", 2000), 2000);
    EXPECT_EQ(PlayerPrefsAES::GetStringOrDefault("lang", "en"), "en");
    engine::Log::RemoveSink(sink);
    engine::Log::SetQuiet(false);
    // Two reads of the same broken name give one report, so repeated reads do not flood the log.
    EXPECT_EQ(errors, 1);
}

// A value that cannot be read moves, as stored, to a backup key of its own; the name then reads
// as missing and a later one kept aside in the same second gets the next free backup key.
TEST_F(PlayerPrefsAESTest, KeepAsideMovesTheStoredTextToAFreeBackupKey) {
    // The fixed clock makes the backup key predictable: 1767225600000 milliseconds become the
    // 1767225600 seconds in its suffix. It also keeps both moves within one second, which the
    // second one needs to meet a taken key.
    engine::Clock::SetCurrent(std::make_shared<engine::ManualClock>(1767225600000));
    const std::string key = PlayerPrefsAES::StoreKey("profile");
    const std::string base = key + ".unreadable-1767225600";
    engine::Log::SetQuiet(true);
    EXPECT_EQ(PlayerPrefsAES::KeepAside("profile", "test"), "");  // nothing stored
    engine::Prefs::SetString(key, "first text");
    EXPECT_EQ(PlayerPrefsAES::KeepAside("profile", "test"), base);
    EXPECT_FALSE(engine::Prefs::HasKey(key));
    EXPECT_EQ(PlayerPrefsAES::GetStringOrDefault("profile", "fresh"), "fresh");
    engine::Prefs::SetString(key, "second text");
    // The base key is already in use, so the suffix -2 is added and the first backup stays
    // untouched, as the reads below confirm.
    EXPECT_EQ(PlayerPrefsAES::KeepAside("profile", "test"), base + "-2");
    engine::Log::SetQuiet(false);
    EXPECT_EQ(engine::Prefs::GetString(base), "first text");
    EXPECT_EQ(engine::Prefs::GetString(base + "-2"), "second text");
    // The clock is global, so the manual one must not stay behind for later tests.
    engine::Clock::SetCurrent(nullptr);
}

TEST_F(PlayerPrefsAESTest, ValuesSurviveSavingAndReopeningTheStore) {
    PlayerPrefsAES::SetString("lang", "zht");
    // The minimum has no positive counterpart in 64 bits, so a parser that reads the digits first
    // and negates afterwards would overflow.
    PlayerPrefsAES::SetLong("stamp", std::numeric_limits<int64_t>::min());
    PlayerPrefsAES::SetInt("max", std::numeric_limits<int32_t>::max());
    ASSERT_TRUE(engine::Prefs::Save());
    // Closing and opening the same path makes the reads below come from the file and not from the
    // earlier session.
    engine::Prefs::Close();
    engine::Prefs::Open(dir_ / "prefs.db");
    EXPECT_EQ(PlayerPrefsAES::GetString("lang"), "zht");
    EXPECT_EQ(PlayerPrefsAES::GetLong("stamp", 0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(PlayerPrefsAES::GetInt("max", 0), std::numeric_limits<int32_t>::max());
}

TEST_F(PlayerPrefsAESTest, TrailingZeroCharacterIsLost) {
    // The explicit length of 3 keeps the zero in the string. AESUtil pads with zeros and strips
    // them after deciphering, so a real one at the end is stripped too.
    PlayerPrefsAES::SetString("z", std::string("ab\0", 3));
    EXPECT_EQ(PlayerPrefsAES::GetString("z"), "ab");
}

}  // namespace
}  // namespace kitbase::security
