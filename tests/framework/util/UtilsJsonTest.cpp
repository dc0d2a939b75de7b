#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/json/JObject.h"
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

TEST_F(UtilsJsonTest, DamagedValuesReadAsEmptyObject) {
    engine::Log::SetQuiet(true);
    PlayerPrefsAES::SetString("torn", "{\"level\": 7,");  // deciphers, does not parse
    EXPECT_EQ(ui::Utils::GetJson("torn").Count(), 0);
    engine::Prefs::SetString(PlayerPrefsAES::StoreKey("garbled"), "%%%");  // does not decipher
    EXPECT_TRUE(ui::Utils::GetJson("garbled").IsObject());
    engine::Log::SetQuiet(false);
}

TEST(ToolsTest, OffsetsAndMissingTable) {
    EXPECT_EQ(kitbase::Tools::GetOffsetL(5).left, 1);
    EXPECT_EQ(kitbase::Tools::GetOffsetL(5).right, 0);
    EXPECT_EQ(kitbase::Tools::GetOffsetL(3).left, 1);
    EXPECT_EQ(kitbase::Tools::GetOffsetL(3).right, 1);
    EXPECT_ANY_THROW(kitbase::Tools::GetLocalJson("NoSuchTable"));
    EXPECT_TRUE(kitbase::Tools::GetLocalJson("AESKey").IsObject());
}

}  // namespace
