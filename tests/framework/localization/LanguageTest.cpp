/*
 * Checks how a language is parsed, derived from a device locale, chosen at start-up and set.
 * ParseLanguage and LanguageFromLocale are tested as plain functions over tables. The later tests
 * use the fixture, because they change process-wide state: the current language, its change event,
 * the stored preferences, language.txt and the simulated system locale. ChooseStartLanguage
 * combines all of these sources, while SystemLang looks only at the file and the locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "engine/storage/Prefs.h"
#include "framework/localization/Localization.h"
#include "framework/security/PlayerPrefsAES.h"
#include "tests/framework/localization/LocFixture.h"

namespace kitbase::localization {
namespace {

using L = LanguageEnum;
using kitbase::security::PlayerPrefsAES;

// The text may be a member's name or its number, with white space or a byte order mark around it,
// as a text file may have. A number must belong to a member: 1001 is zht, but 5 is nothing.
TEST(LanguageEnumTest, ParsesMemberNamesAndDefinedValuesOnly) {
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<L> expected;
    };
    // ignoreCase matters for names only: "EN" fails without it, while "1001" is read either way.
    // Lists, trailing letters, and a number too large for 32 bits give nullopt rather than a
    // partial result.
    const Case cases[] = {
        {"zh", false, L::zh},
        {"  zht\r\n", false, L::zht},
        {"\xEF\xBB\xBF"
         "en\n",
         false, L::en},
        {"EN", false, std::nullopt},
        {"EN", true, L::en},
        {"ZH", true, L::zh},
        {"1001", false, L::zht},
        {" 2000 ", true, L::en},
        {"0", false, L::unkonwn},
        {"unkonwn", false, L::unkonwn},
        {"5", true, std::nullopt},
        {"-1000", true, std::nullopt},
        {"zh, en", true, std::nullopt},
        {"", true, std::nullopt},
        {"1000x", true, std::nullopt},
        {"99999999999", true, std::nullopt},
        {"english", true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLanguage(c.text, c.ignoreCase), c.expected) << c.text;
}

TEST(LanguageEnumTest, DeviceLocalesMapToTheGamesLanguages) {
    struct Case {
        const char* locale;
        L expected;
    };
    // A script named in the locale outranks the region: zh-Hans-HK is zh, while zh_HK alone is
    // zht. Both separators, either case and an encoding suffix are accepted, and other regions of
    // a language map to the same member, as fr_CA does to fr.
    const Case cases[] = {
        {"zh_CN.UTF-8", L::zh}, {"zh", L::zh},         {"zh-Hans-HK", L::zh}, {"zh_TW", L::zht},
        {"zh-Hant", L::zht},    {"zh_HK", L::zht},     {"en_GB", L::en},      {"EN-us", L::en},
        {"nl_BE", L::nl},       {"fr_CA", L::fr},      {"de", L::de},         {"it_IT", L::it},
        {"ja_JP", L::jp},       {"ko_KR", L::kr},      {"pt_BR", L::pt},      {"ru", L::ru},
        {"es_MX", L::es},       {"th_TH", L::th},      {"vi_VN", L::vi},      {"cs_CZ", L::unkonwn},
        {"sv_SE", L::unkonwn},  {"uk_UA", L::unkonwn}, {"C", L::unkonwn},     {"", L::unkonwn},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << c.locale;
}

TEST(LocalizationTest, PathsAndCulturesOfEveryLanguage) {
    EXPECT_EQ(Localization::LanguagePath().size(), 15u);
    // An empty folder makes the language's own path the plain asset path.
    EXPECT_EQ(Localization::LanguagePath().at(L::unkonwn), "");
    EXPECT_EQ(Localization::LanguagePath().at(L::zht), "zht/");
    EXPECT_EQ(Localization::LanguagePath().at(L::th), "th/");
    EXPECT_EQ(Localization::CultureInfos().size(), 14u);
    // unkonwn has a path but no culture, hence one entry fewer; CultureName answers en-US for it,
    // as the next tests check.
    EXPECT_EQ(Localization::CultureInfos().count(L::unkonwn), 0u);
    EXPECT_EQ(Localization::CultureInfos().at(L::jp), "ja-JP");
    EXPECT_EQ(Localization::CultureInfos().at(L::pt), "pt-PT");
}

class LocalizationStateTest : public testing_support::LocFixture {};

TEST_F(LocalizationStateTest, SettingTheLanguageLogsSetsTheCultureAndFiresEveryTime) {
    std::vector<std::pair<L, L>> changes;
    // The handler holds a reference to a local of this test; the fixture's TearDown removes it
    // before it sets the language again.
    Localization::OnLanguageChanged.Add([&](L from, L to) { changes.emplace_back(from, to); });
    EXPECT_EQ(Localization::CurrentPath(), "");
    EXPECT_EQ(Localization::CultureName(), "en-US");
    EXPECT_EQ(Localization::ConvertAssetPath("UI/AlphaBg"), "UI/AlphaBg");

    Localization::Init(L::zht);
    EXPECT_TRUE(Logged(infos, "设置语言:zht"));
    EXPECT_EQ(Localization::Language(), L::zht);
    EXPECT_EQ(Localization::CultureName(), "zh-TW");
    EXPECT_EQ(Localization::ConvertAssetPath("UI/AlphaBg"), "zht/UI/AlphaBg");
    // Setting the language already in force still fires, which gives the pair zht to zht below.
    Localization::SetLanguage(L::zht);
    Localization::SetLanguage(L::unkonwn);
    EXPECT_EQ(Localization::CultureName(), "en-US");
    EXPECT_EQ(changes, (std::vector<std::pair<L, L>>{
                           {L::unkonwn, L::zht}, {L::zht, L::zht}, {L::zht, L::unkonwn}}));

    // The culture is a name only: the process's number text never changes.
    Localization::Init(L::de);
    EXPECT_EQ(Localization::Separators().decimal, ",");
    // Passing nullptr only asks for the current locale and changes nothing.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[16];
    // snprintf takes its decimal point from the process locale, so this would print "1,5" if
    // setting German had changed it.
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1.5");
}

// Start-up's choice: the preference "lang", else language.txt, else the device, kept only for
// zh, zht and en.
TEST_F(LocalizationStateTest, StartLanguageChoiceTable) {
    // A row gives the three sources, where nullopt means the source is absent, and the language
    // that must come out.
    struct Case {
        const char* what;
        std::optional<std::string> pref;  // nullopt: none stored; "%%%": undecipherable
        std::optional<std::string> languageTxt;
        std::string locale;
        L expected;
    };
    // The limit to three languages binds the file and the device but not the preference: a stored
    // "fr" stays fr. A valid but unlisted language in the file, "de", gives English and does not
    // go on to the zh_CN device. Text that names no language does go on: "klingon" with zh_TW
    // gives zht. The file is matched by exact case, so "ZH" there is no language either, and the
    // en_US device decides.
    const Case cases[] = {
        {"pref by name, any case", "ZH", "en", "fr_FR", L::zh},
        {"pref by value", "1001", std::nullopt, "en_US", L::zht},
        {"pref not among the three is kept", "fr", std::nullopt, "en_US", L::fr},
        {"pref of no language", "xx", std::nullopt, "zh_CN", L::zh},
        {"pref of an undefined value", "5", std::nullopt, "zh_TW", L::zht},
        {"pref undecipherable", "%%%", std::nullopt, "zh_CN", L::zh},
        {"language.txt wins over the device", std::nullopt, "en", "zh_CN", L::en},
        {"language.txt by value", std::nullopt, " 1001\n", "en_US", L::zht},
        {"language.txt spelt in another case", std::nullopt, "ZH", "en_US", L::en},
        {"language.txt outside the three", std::nullopt, "de", "zh_CN", L::en},
        {"language.txt of no language", std::nullopt, "klingon", "zh_TW", L::zht},
        {"device Traditional Chinese", std::nullopt, std::nullopt, "zh-Hant-TW", L::zht},
        {"device French falls back", std::nullopt, std::nullopt, "fr_FR", L::en},
        {"device unknown falls back", std::nullopt, std::nullopt, "", L::en},
    };
    for (const Case& c : cases) {
        // Every row starts without preferences, or the one stored by an earlier row would win.
        engine::Prefs::DeleteAll();
        // Written straight to the store under the key that PlayerPrefsAES uses, so that reading it
        // fails to decipher. PlayerPrefsAES::SetString would store a readable "%%%" instead.
        if (c.pref && *c.pref == "%%%")
            engine::Prefs::SetString(PlayerPrefsAES::StoreKey("lang"), "%%%");
        else if (c.pref)
            PlayerPrefsAES::SetString("lang", *c.pref);
        // The file must match the row as well: written anew, or removed if an earlier row left
        // one. Removing a file that isn't there is no error.
        if (c.languageTxt)
            Asset("StreamingAssets/language.txt", *c.languageTxt);
        else
            RemoveAsset("StreamingAssets/language.txt");
        Localization::SetSystemLocale(c.locale);
        EXPECT_EQ(Localization::ChooseStartLanguage(), c.expected) << c.what;
    }
}

TEST_F(LocalizationStateTest, SystemLangLogsWhereTheLanguageCameFrom) {
    Asset("StreamingAssets/language.txt", "en");
    EXPECT_EQ(Localization::SystemLang(), L::en);
    EXPECT_TRUE(Logged(infos, "使用StreamingAsset中的语言:en => en"));
    RemoveAsset("StreamingAssets/language.txt");
    Localization::SetSystemLocale("fr_FR");
    // SystemLang reports French as it is; ChooseStartLanguage turns the same locale into English.
    EXPECT_EQ(Localization::SystemLang(), L::fr);
    EXPECT_TRUE(Logged(infos, "没有找到StreamingAsset中的语言,使用系统语言:fr_FR => fr"));
    Localization::SetSystemLocale("da_DK");
    // A locale without a member gives unkonwn here, not a fallback.
    EXPECT_EQ(Localization::SystemLang(), L::unkonwn);
}

}  // namespace
}  // namespace kitbase::localization
