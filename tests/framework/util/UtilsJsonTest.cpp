#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "json/JObject.h"
#include "framework/security/AESKey.h"
#include "framework/security/AESUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "framework/util/Tools.h"
#include "framework/util/Utils.h"
#include "tests/support/TempFolder.h"

namespace {

using kitbase::json::JObject;
using kitbase::json::JToken;
using kitbase::security::PlayerPrefsAES;

class UtilsJsonTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Prefs::Open(dir_ / "prefs.db"); }
    void TearDown() override { engine::Prefs::Close(); }
    testing_support::TempFolder dir_;
};

TEST_F(UtilsJsonTest, MissingValueIsAnEmptyObjectAndSavedValuesComeBack) {
    JToken missing = ui::Utils::GetJson("CommonInfo");
    EXPECT_TRUE(missing.IsObject());
    EXPECT_EQ(missing.Count(), 0);

    JObject info{{"level", 7}, {"name", "x"}};
    ui::Utils::SaveJson("CommonInfo", info);
    // Objects compare by identity; the text says they hold the same.
    EXPECT_EQ(ui::Utils::GetJson("CommonInfo").ToString(), JToken(info).ToString());
}

TEST_F(UtilsJsonTest, DamagedValuesReadAsEmptyObjectWithOneErrorLineEach) {
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    engine::Log::SetQuiet(true);
    const char* const unparsable[] = {"{\"level\": 7,", "5", "\"text\"", "{} trailing", "nul"};
    for (const char* text : unparsable) {
        errors.clear();
        PlayerPrefsAES::SetString("torn", text);  // deciphers, does not parse as an object
        const JToken value = ui::Utils::GetJson("torn");
        EXPECT_TRUE(value.IsObject()) << text;
        EXPECT_EQ(value.Count(), 0) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
    errors.clear();
    engine::Prefs::SetString(PlayerPrefsAES::StoreKey("garbled"), "%%%");  // does not decipher
    EXPECT_TRUE(ui::Utils::GetJson("garbled").IsObject());
    EXPECT_TRUE(ui::Utils::GetJson("garbled").IsObject());
    EXPECT_EQ(errors.size(), 1u);  // the bad key is reported once
    // The next save replaces the damaged value.
    ui::Utils::SaveJson("garbled", JObject{{"level", 3}});
    EXPECT_EQ(ui::Utils::GetJson("garbled").ToString(), JToken(JObject{{"level", 3}}).ToString());
    engine::Log::SetQuiet(false);
    engine::Log::RemoveSink(sink);
}

TEST(ToolsTest, OffsetsAndMissingTable) {
    EXPECT_EQ(kitbase::Tools::GetOffsetL(5).left, 1);
    EXPECT_EQ(kitbase::Tools::GetOffsetL(5).right, 0);
    EXPECT_EQ(kitbase::Tools::GetOffsetL(3).left, 1);
    EXPECT_EQ(kitbase::Tools::GetOffsetL(3).right, 1);
    EXPECT_ANY_THROW(kitbase::Tools::GetPackagedJson("NoSuchTable"));
    EXPECT_TRUE(kitbase::Tools::GetPackagedJson("AESKey").IsObject());
}

}  // namespace
