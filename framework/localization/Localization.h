#pragma once
// The game's current language: its folder prefix for localized assets, its formatting culture,
// the system language and the choice made at start-up. Main thread only.
//
// The formatting culture is a name kept for the display formatting helpers (ToPercent); it
// never changes the process's C or C++ locale, so number text read and written anywhere else
// (JSON, preferences) stays "en-US".

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/LanguageEnum.h"

namespace kitbase::localization {

using LanguageChange = std::function<void(LanguageEnum oldLanguage, LanguageEnum newLanguage)>;

// A multicast callback: subscribers run in subscription order; one that throws is logged and
// the others still run.
class LanguageChangedEvent {
  public:
    int Add(LanguageChange callback);  // returns its id
    void Remove(int id);
    void Clear() { callbacks_.clear(); }
    bool Empty() const { return callbacks_.empty(); }
    void Invoke(LanguageEnum oldLanguage, LanguageEnum newLanguage) const;

  private:
    std::vector<std::pair<int, LanguageChange>> callbacks_;
    int nextId_ = 1;
};

// Decimal and group separators of a formatting culture, as UTF-8 text.
struct NumberSeparators {
    std::string decimal;
    std::string group;
};

class Localization {
  public:
    // Every defined language to its folder prefix ("zh/", ..., "th/"); unkonwn to "".
    static const std::map<LanguageEnum, std::string>& LanguagePath();
    // Every language but unkonwn to its culture name ("zh-CN", ...).
    static const std::map<LanguageEnum, std::string>& CultureInfos();
    // Fires on every set of the language, also when it does not change.
    inline static LanguageChangedEvent OnLanguageChanged;

    static LanguageEnum Language();
    // Logs "设置语言:" + the name, keeps the language, sets the culture name ("en-US" for a
    // language without one) and fires OnLanguageChanged (old, new).
    static void SetLanguage(LanguageEnum language);
    static void Init(LanguageEnum language) { SetLanguage(language); }

    // LanguagePath of the current language ("" for unkonwn and for an undefined value).
    static std::string CurrentPath();
    // CurrentPath() + path: "UI/AlphaBg" becomes "zh/UI/AlphaBg" for zh.
    static std::string ConvertAssetPath(std::string_view path);

    // The formatting culture of the current language.
    static const std::string& CultureName();
    static NumberSeparators Separators();  // of CultureName()

    // The language when the player chose none: the streaming asset "language.txt" (a member
    // name as spelt, or a defined value) forces one; otherwise the device's language.
    static LanguageEnum SystemLang();
    // The device's locale: SDL's preferred locale, else $LANG; "" when unknown.
    static std::string SystemLocale();
    // Replaces what SystemLocale() reports (tests; nullopt: the device again).
    static void SetSystemLocale(std::optional<std::string> locale);

    // The enciphered preference "lang" as a language: a member name in any letter case or a
    // defined value; missing, unreadable or anything else gives unkonwn.
    static LanguageEnum LanguageFromPreference();
    // The start-up choice: the preference when it names a language, else SystemLang() when it
    // is zh, zht or en, else en.
    static LanguageEnum ChooseStartLanguage();
};

}  // namespace kitbase::localization
