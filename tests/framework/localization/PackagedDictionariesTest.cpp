// The dictionaries the game ships, loaded the way start-up loads them.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "tests/framework/localization/LocFixture.h"

namespace kitbase::localization {
namespace {

// Runs on the real dictionaries instead of files written by the test, so a failure here usually
// points at the game's data rather than at the code.
class PackagedDictionariesTest : public testing_support::LocFixture {
  protected:
    // The base SetUp records the shipped root and switches to the temp folder, so it has to run
    // first; this then switches back. Preferences and data folder stay in the temp folder.
    void SetUp() override {
        LocFixture::SetUp();
        engine::Assets::SetRoot(Shipped());
        engine::Resources::ClearCache();
    }

    // Start-up's loads for one language; the dictionary afterwards.
    std::map<std::string, std::string> LoadAll(LanguageEnum language) {
        // Without unloading, each key of the language loaded before would log a duplicate-key
        // error.
        LocalizedDict::Ins().UnLoad();
        // The language must be set before the loads, because it decides which folder they read.
        Localization::Init(language);
        for (const char* name : {"TarnText", "ScriptText", "UIPrefabText"})
            LocalizedDict::Ins().Load(name);
        const auto& dict = LocalizedDict::Ins().Dict;
        // A sorted copy, which stays valid when the next LoadAll empties the dictionary.
        return {dict.begin(), dict.end()};
    }

    // Translations may order placeholders differently but must use each as often: "{1} of {0}"
    // matches "{0}/{1}", but "{0} {0}" doesn't match "{0}". Only plain indexes in braces are
    // found; one with a width or format, such as {0:N2}, is not.
    static std::multiset<std::string> Placeholders(const std::string& text) {
        static const std::regex placeholder(R"(\{\d+\})");
        std::multiset<std::string> out;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            out.insert(it->str());
        return out;
    }
};

TEST_F(PackagedDictionariesTest, EveryLanguageHasTheSameKeysPlaceholdersAndLineBreaks) {
    const auto english = LoadAll(LanguageEnum::en);
    // Stops here if too little was loaded, since the loop below would pass over an empty
    // dictionary without a single check. Being a lower bound, it lets new keys be added.
    ASSERT_GE(english.size(), 168u);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();  // no missing file, no duplicate key
    for (const LanguageEnum language : {LanguageEnum::zh, LanguageEnum::zht}) {
        const auto other = LoadAll(language);
        EXPECT_TRUE(errors.empty()) << LanguageName(language) << ": " << errors.front();
        // Equal sizes, together with every English key being found below, mean the two key sets
        // are the same.
        ASSERT_EQ(other.size(), english.size()) << LanguageName(language);
        for (const auto& [key, text] : english) {
            auto it = other.find(key);
            // An ASSERT, because the lines below read through the iterator.
            ASSERT_NE(it, other.end()) << LanguageName(language) << " lacks " << key;
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_FALSE(it->second.empty()) << LanguageName(language) << " " << key;
            EXPECT_EQ(Placeholders(it->second), Placeholders(text))
                << LanguageName(language) << " " << key;
            // Compares only whether there is a line break at all; the number may differ between
            // languages.
            EXPECT_EQ(it->second.find("$$$") == std::string::npos,
                      text.find("$$$") == std::string::npos)
                << LanguageName(language) << " " << key;
            // Catches entries left in English, though a single Chinese character is enough to
            // pass.
            EXPECT_TRUE(LocalizedUtil::ContainChinese(it->second))
                << LanguageName(language) << " " << key;
        }
    }
}

TEST_F(PackagedDictionariesTest, LookupsFormatAndBreakLinesInEachLanguage) {
    struct Case {
        LanguageEnum language;
        const char* level;
        const char* spins;
    };
    const Case cases[] = {
        {LanguageEnum::en, "Level 12", "Spins today: 2/5"},
        {LanguageEnum::zh, "第12关", "今日剩余次数：2/5"},
        {LanguageEnum::zht, "第12關", "今日剩餘次數：2/5"},
    };
    for (const Case& c : cases) {
        LoadAll(c.language);
        EXPECT_EQ(LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", 12), c.level);
        EXPECT_EQ(LocalizedUtil::T("UI_SPINDIALOG_SETSPINTEXT", 2, 5), c.spins);
        const std::string guide = LocalizedUtil::T("GUIDECONTROLLERS_NOVICE");
        // The stored text marks its breaks with $$$; after the lookup there must be real ones and
        // no marker left.
        EXPECT_NE(guide.find("\r\n"), std::string::npos);
        EXPECT_EQ(guide.find("$$$"), std::string::npos);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PackagedDictionariesTest, ALanguageWithoutFolderFallsBackToEnglish) {
    const auto english = LoadAll(LanguageEnum::en);
    // Whole dictionaries are compared, so each of the three files must have fallen back, and
    // without an error line.
    EXPECT_EQ(LoadAll(LanguageEnum::fr), english);
    EXPECT_EQ(LoadAll(LanguageEnum::unkonwn), english);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace kitbase::localization
