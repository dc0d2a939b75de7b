#pragma once
// The game's languages. The names are the folders of localized assets ("zh/ScriptText") and the
// texts accepted from "language.txt" and the language preference; values are sparse.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kitbase::localization {

enum class LanguageEnum : int32_t {
    unkonwn = 0,
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
    jp = 5000,
    kr = 6000,
    de = 7000,
    ru = 8000,
    pt = 9000,
    es = 10000,
    it = 20000,
    nl = 30000,
    th = 40000,
};

// Every defined language, in ascending value order (unkonwn first).
std::span<const LanguageEnum> AllLanguages();
bool IsDefinedLanguage(LanguageEnum language);
// "zh"; the decimal value for a value that is no member.
std::string LanguageName(LanguageEnum language);
// A member name (white space around it ignored; letter case only when ignoreCase) or the
// decimal text of a defined value. Anything else, "5" and "zh, en" included, is nullopt.
std::optional<LanguageEnum> ParseLanguage(std::string_view text, bool ignoreCase);
// A device locale ("zh_TW.UTF-8", "zh-Hant", "pt_BR", "en") to the game's language: Chinese
// (Simplified) zh, Traditional (zh-Hant, TW, HK, MO) zht, Dutch, English, French, German,
// Italian, Japanese, Korean, Portuguese, Russian, Spanish, Thai and Vietnamese to their
// members, every other language unkonwn.
LanguageEnum LanguageFromLocale(std::string_view locale);

}  // namespace kitbase::localization
