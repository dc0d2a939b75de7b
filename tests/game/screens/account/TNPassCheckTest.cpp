// The account panel's input checks, without the engine: the order of the steps and their tips,
// the user-name and password patterns, and the real-name and ID-number checks.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/screens/account/TNPassCheck.h"

namespace {

using ui::TNPassCheck;

TEST(TNPassCheckTest, EachLoginAndRegisterStepHasItsTip) {
    struct Case {
        bool agreed;
        const char *name, *password, *repeated;
        std::optional<std::string> login, reg;
    } cases[] = {
        {false, "", "", "", "UI_TNPASSUI_DOCHECK", "UI_TNPASSUI_DOCHECK"},
        {false, "player_01", "pw+1234", "pw+1234", "UI_TNPASSUI_DOCHECK", "UI_TNPASSUI_DOCHECK"},
        {true, "", "pw+1234", "pw+1234", "UI_TNPASSUI_DOLOGIN", "UI_TNPASSUI_DOLOGIN"},
        {true, "player_01", "", "", "UI_TNPASSUI_DOLOGIN_1", "UI_TNPASSUI_DOLOGIN_1"},
        {true, "player_01", "pw+1234", "", std::nullopt, "UI_TNPASSUI_DOREGISTER"},
        {true, "abc", "pw+1234", "pw+1234", std::nullopt, "UI_TNPASSUI_DOREGISTER_1"},
        {true, "player_01", "pw 1234", "pw 1234", std::nullopt, "UI_TNPASSUI_DOREGISTER_2"},
        {true, "player_01", "pw+1234", "pw+1235", std::nullopt, "UI_TNPASSUI_DOREGISTER_3"},
        {true, "abc_12", "Abc+123", "Abc+123", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TNPassCheck::Login(c.agreed, c.name, c.password), c.login)
            << c.name << " / " << c.password;
        EXPECT_EQ(TNPassCheck::Register(c.agreed, c.name, c.password, c.repeated), c.reg)
            << c.name << " / " << c.password << " / " << c.repeated;
    }
}

TEST(TNPassCheckTest, UserNamesAreSixToSixteenLettersDigitsOrUnderscores) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {
        {"abc_12", true},      {"ABCdef0123456789", true},
        {"abc12", false},      {"abcdefghijklmnopq", false},
        {"abc-123", false},    {"abc 123", false},
        {"张三abcdef", false}, {"abcdef\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TNPassCheck::IsUserName(c.name), c.ok) << c.name;
}

TEST(TNPassCheckTest, PasswordsTakeTheRangeFromEqualsToUnderscore) {
    struct Case {
        const char* password;
        bool ok;
    } cases[] = {
        {"abc@123", true},          {"abc[123", true},     {"a\\b]c^d_", true},
        {"a=b>c?d<", true},         {"a+b.c,d", true},     {"ABCDEF", true},
        {"abc 123", false},         {"abc!123", false},    {"abc-123", false},
        {"abc/123", false},         {"abc~123", false},    {"abc`123", false},
        {"abc{123", false},         {"ab+12", false},      {"abcdefghij+123456", false},
        {"abcdefghi+123456", true}, {"密码abcdef", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TNPassCheck::IsPassword(c.password), c.ok) << c.password;
}

TEST(TNPassCheckTest, CardNamesAreTwoToTwentyIdeographsDotsOrTheLetterS) {
    std::string twenty, twentyOne;
    for (int i = 0; i < 20; ++i) twenty += "张";
    twentyOne = twenty + "三";
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"张三", true},
        {"阿依·买买提", true},
        {"张s", true},
        {"\xEF\xA4\x80\xE4\xB8\x89", true},   // U+F900, a compatibility ideograph
        {"\xE9\xBE\xA6\xE4\xB8\x89", false},  // U+9FA6, past the range
        {twenty, true},
        {twentyOne, false},
        {"张", false},
        {"Zhang San", false},
        {"张 三", false},
        {"张三1", false},
        {"\xE5\xBC", false},              // cut in the middle of a character
        {"\xC0\xB7\xE5\xBC\xA0", false},  // an overlong form of the middle dot
    };
    for (const Case& c : cases) EXPECT_EQ(TNPassCheck::IsCardName(c.name), c.ok) << c.name;
}

TEST(TNPassCheckTest, IdNumbersAreTheEighteenOrFifteenCharacterForms) {
    struct Case {
        const char* id;
        bool ok;
    } cases[] = {
        {"11010519491231002X", true},  {"11010519491231002x", true},
        {"110105194912310021", true},  {"110105200001010011", true},
        {"110105391001310011", true},   // the pattern admits years up to 3999
        {"110105491231002", true},      // 15 digits
        {"11010549123100", false},      // 14 digits
        {"110105174912310021", false},  // year 17xx
        {"110105194913310021", false},  // month 13
        {"110105194912320021", false},  // day 32
        {"010105194912310021", false},  // leading zero
        {"1101051949123100", false},   {"11010519491231002Y", false},
        {"110105491331002", false},    {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TNPassCheck::IsCardID(c.id), c.ok) << c.id;
}

TEST(TNPassCheckTest, BindingChecksNameThenIdNumber) {
    struct Case {
        const char *name, *id;
        std::optional<std::string> tip;
    } cases[] = {
        {"", "", "请输入姓名"},
        {"Zhang", "11010519491231002X", "您输入的姓名不正确"},
        {"张三", "", "请输入身份证号"},
        {"张三", "123", "您输入的身份证号不正确"},
        {"张三", "11010519491231002X", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TNPassCheck::BindCard(c.name, c.id), c.tip) << c.name;
}

}  // namespace
