/*
 * Checks how localized texts are loaded, looked up and formatted. The dictionary tests write JSON
 * files with the fixture's Asset, load them by name into the one LocalizedDict and read them back
 * through LocalizedUtil::T, which finds the key, fills in the arguments and then turns $$$ into
 * line breaks. That dictionary outlives a single Load, so a test that needs an empty one unloads
 * it first and clears the captured error lines too. The last two tests call FormatComposite and
 * the static helpers directly and need no fixture.
 */
#include <gtest/gtest.h>

#include "framework/localization/CompositeFormat.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "tests/framework/localization/LocFixture.h"

namespace kitbase::localization {
namespace {

class DictionaryTest : public testing_support::LocFixture {
  protected:
    LocalizedDict& Dict() { return LocalizedDict::Ins(); }
};

// B is in the first two files and C in the last two, so the load order decides: script-b replaces
// tarn-b, then prefab-c replaces script-c.
TEST_F(DictionaryTest, LaterFilesWinDuplicateKeysWithAnErrorEach) {
    Asset("zh/TarnText.json", R"({"A": "tarn-a", "B": "tarn-b"})");
    Asset("zh/ScriptText.json", R"({"B": "script-b", "C": "script-c"})");
    Asset("en/UIPrefabText.json", R"({"C": "prefab-c", "D": "prefab-d"})");  // English fallback
    Localization::Init(LanguageEnum::zh);
    for (const char* name : {"TarnText", "ScriptText", "UIPrefabText"}) Dict().Load(name);
    EXPECT_EQ(LocalizedUtil::T("A"), "tarn-a");
    EXPECT_EQ(LocalizedUtil::T("B"), "script-b");
    EXPECT_EQ(LocalizedUtil::T("C"), "prefab-c");
    EXPECT_EQ(LocalizedUtil::T("D"), "prefab-d");
    EXPECT_TRUE(Logged(errors, "发现重复的keyB,将替换该key对应的值"));
    EXPECT_TRUE(Logged(errors, "发现重复的keyC,将替换该key对应的值"));
    // Two clashes, two lines: finding UIPrefabText only under en/ while the language is zh counts
    // as no error.
    EXPECT_EQ(errors.size(), 2u);

    Dict().UnLoad();
    errors.clear();
    // A key that isn't found comes back as its own text, so a screen shows the key rather than
    // nothing.
    EXPECT_EQ(LocalizedUtil::T("A"), "A");
    EXPECT_TRUE(Logged(errors, "没有找到相应的本地化字符串:A"));
}

TEST_F(DictionaryTest, BrokenDictionariesAreLoggedAndSkipped) {
    Asset("Broken.json", R"({"A": "a", )");
    Asset("List.json", R"(["A", "a"])");
    Asset("Empty.json", "");
    Asset("Mixed.json", R"({"A": "a", "N": 5, "O": {"x": 1}, "B": "b"})");
    struct Case {
        const char* name;
        size_t keys;
    };
    // The first four load no key at all. Mixed keeps its two texts A and B and passes over the
    // number N and the object O.
    for (const Case c : {Case{"Missing", 0}, Case{"Broken", 0}, Case{"List", 0}, Case{"Empty", 0},
                         Case{"Mixed", 2}}) {
        Dict().UnLoad();
        // Cleared for each case, or the line logged for Missing would satisfy the check for all
        // that follow.
        errors.clear();
        EXPECT_NO_THROW(Dict().Load(c.name)) << c.name;
        EXPECT_EQ(Dict().Dict.size(), c.keys) << c.name;
        EXPECT_FALSE(errors.empty()) << c.name;
    }
    // Mixed is the last case, so its lines are still in errors here.
    EXPECT_TRUE(Logged(errors, "[Localization] dictionary Mixed: the value of N is no text"));
    Dict().UnLoad();
    errors.clear();
    Dict().Load("Missing");
    EXPECT_TRUE(Logged(errors, "没有找到当前语言对应的资源Missing"));
}

TEST_F(DictionaryTest, LookupsFormatThenBreakLines) {
    Asset("ScriptText.json", R"({
        "LEVEL": "Level {0}",
        "TWO": "line one$$$line two",
        "PAIR": "{1} of {0}, {{literal}}",
        "EMPTY": "",
        "ONLY": "{0}",
        "BAD": "{0} and {3} and {x} and {0:N2} and } {"
    })");
    Dict().Load("ScriptText");
    EXPECT_EQ(LocalizedUtil::T("LEVEL", 12), "Level 12");
    EXPECT_EQ(LocalizedUtil::T("LEVEL"), "Level {0}");  // no arguments: not formatted
    EXPECT_EQ(LocalizedUtil::T("LEVEL", std::span<const std::string>()), "Level {0}");
    EXPECT_EQ(LocalizedUtil::T("TWO"), "line one\r\nline two");
    // {1} takes "x" and {0} takes 3, whatever their order in the text; doubled braces come out
    // single.
    EXPECT_EQ(LocalizedUtil::T("PAIR", 3, "x"), "x of 3, {literal}");
    EXPECT_EQ(LocalizedUtil::T("LEVEL", "a$$$b"), "Level a\r\nb");  // after formatting
    EXPECT_EQ(LocalizedUtil::ToLocalized("LEVEL", std::vector<std::string>{"7"}), "Level 7");
    errors.clear();
    EXPECT_EQ(LocalizedUtil::T("EMPTY"), "EMPTY");
    EXPECT_EQ(LocalizedUtil::T("ONLY", ""), "ONLY");  // formats to nothing: missing
    // One line for EMPTY and one for ONLY: an empty result is treated like a missing key, whether
    // the stored text or the formatting made it empty.
    EXPECT_EQ(errors.size(), 2u);
    // With one argument, {0} and {0:N2} both give 1, so the format part has no effect. An index
    // without argument, a name and lone braces stay as written.
    EXPECT_EQ(LocalizedUtil::T("BAD", 1), "1 and {3} and {x} and 1 and } {");
}

TEST(CompositeFormatTest, PlaceholdersNeverThrow) {
    const std::vector<std::string> args = {"a", "\xe4\xbd\xa0"};
    struct Case {
        const char* format;
        const char* expected;
    };
    // A width pads on the left and a negative one on the right, counted in characters: the second
    // argument is three bytes but gets two spaces to fill -3. A width of 99999 is refused and its
    // placeholder left as it stands.
    const Case cases[] = {
        {"{0}{1}{0}",
         "a\xe4\xbd\xa0"
         "a"},
        {"[{0,3}] [{1,-3}]", "[  a] [\xe4\xbd\xa0  ]"},
        {"{ 1 }", "\xe4\xbd\xa0"},
        {"{2} {-1} {} {a}", "{2} {-1} {} {a}"},
        {"{{0}} }} {{", "{0} } {"},
        {"{0", "{0"},
        {"{{{0}}}", "{a}"},
        {"{0,99999}", "{0,99999}"},
        {"{0:yyyy} {1,2:x}", "a  \xe4\xbd\xa0"},
        {"{{", "{"},
        {"}", "}"},
    };
    // No fixture silences the log here, so the test does so itself and must switch it back for the
    // tests after it.
    engine::Log::SetQuiet(true);
    for (const Case& c : cases) EXPECT_EQ(FormatComposite(c.format, args), c.expected) << c.format;
    engine::Log::SetQuiet(false);
}

TEST(LocalizedUtilTest, NewLinesAndScripts) {
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb"), "a$$$b");  // one placeholder, not two
    // Only \r\n in that order is one break; the closing \n\r counts as two and gives six dollar
    // signs.
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\rb\nc\n\r"), "a$$$b$$$c$$$$$$");
    // Recovery writes \r\n for each placeholder, so a lone \r or \n doesn't survive the round trip
    // unchanged.
    EXPECT_EQ(LocalizedUtil::RecoverNewLine("a$$$b$$$"), "a\r\nb\r\n");
    EXPECT_EQ(LocalizedUtil::RecoverNewLine("a$$b"), "a$$b");

    EXPECT_TRUE(LocalizedUtil::ContainChinese("Level \xe4\xb8\x80"));  // U+4E00
    EXPECT_TRUE(LocalizedUtil::ContainChinese("\xe9\xbe\xa5"));        // U+9FA5
    EXPECT_FALSE(LocalizedUtil::ContainChinese("\xe9\xbe\xa6"));       // U+9FA6
    EXPECT_FALSE(LocalizedUtil::ContainChinese("\xe3\x81\x82 kana"));  // U+3042
    EXPECT_FALSE(LocalizedUtil::ContainChinese("\xe4\xb8"));           // cut short
    EXPECT_FALSE(LocalizedUtil::ContainChineseOrEnglish("12345 !?"));
    EXPECT_TRUE(LocalizedUtil::ContainChineseOrEnglish("12345 x"));
    EXPECT_TRUE(LocalizedUtil::ContainChineseOrEnglish("\xe4\xbd\xa0"));
    EXPECT_EQ(LocalizedUtil::ArgText(1.5), "1.5");
    // Arguments become text with a capital E and a signed exponent, and True with a capital,
    // unlike the defaults of C++ streams.
    EXPECT_EQ(LocalizedUtil::ArgText(1e20), "1E+20");
    EXPECT_EQ(LocalizedUtil::ArgText(true), "True");
    EXPECT_EQ(LocalizedUtil::ArgText(int64_t{-42}), "-42");
}

}  // namespace
}  // namespace kitbase::localization
