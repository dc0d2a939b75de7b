/*
 * Holds the process-wide language with its formatting culture, and works out which language to
 * begin with. ChooseStartLanguage only picks a value, from the stored preference, then a text
 * file, then the device locale; the current language does not change until SetLanguage is called.
 * SetLanguage updates the shared state and then tells the listeners. Folder prefixes and
 * separators are looked up from that state at each call.
 */
#include "framework/localization/Localization.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"
#include "framework/online/UResources.h"
#include "framework/security/PlayerPrefsAES.h"

namespace kitbase::localization {
namespace {

constexpr std::string_view kDefaultCulture = "en-US";

struct LocalizationState {
    LanguageEnum language = LanguageEnum::unkonwn;
    std::string culture{kDefaultCulture};
    std::optional<std::string> localeOverride;
};

// Created on first use, so it is ready even when a static initialiser elsewhere asks for the
// language.
LocalizationState& State() {
    static LocalizationState state;
    return state;
}

// A file's text for a log line: one line, bounded.
std::string Shown(std::string_view text) {
    std::string out(text.substr(0, 64));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    return out;
}

}  // namespace

// Ids count up from 1 and do not start again after Clear, so an old id does not remove a newer
// subscriber.
int LanguageChangedEvent::Add(LanguageChange callback) {
    const int id = nextId_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
}

void LanguageChangedEvent::Remove(int id) {
    std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
}

void LanguageChangedEvent::Invoke(LanguageEnum oldLanguage, LanguageEnum newLanguage) const {
    // Because the loop runs over a copy, a listener removed during the round is still called in
    // it, and one added waits for the next.
    const auto callbacks = callbacks_;  // a subscriber may subscribe or leave
    for (const auto& [id, callback] : callbacks) {
        if (!callback) continue;
        try {
            callback(oldLanguage, newLanguage);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[Localization] a language-change listener failed: ") +
                               e.what());
        }
    }
}

const std::map<LanguageEnum, std::string>& Localization::LanguagePath() {
    static const std::map<LanguageEnum, std::string> paths = [] {
        std::map<LanguageEnum, std::string> out;
        for (LanguageEnum language : AllLanguages()) out[language] = LanguageName(language) + "/";
        // The loop above gave this entry "unkonwn/"; the empty prefix makes ConvertAssetPath
        // return the path unchanged.
        out[LanguageEnum::unkonwn] = "";
        return out;
    }();
    return paths;
}

const std::map<LanguageEnum, std::string>& Localization::CultureInfos() {
    static const std::map<LanguageEnum, std::string> cultures = {
        {LanguageEnum::zh, "zh-CN"}, {LanguageEnum::zht, "zh-TW"}, {LanguageEnum::en, "en-US"},
        {LanguageEnum::fr, "fr-FR"}, {LanguageEnum::vi, "vi-VN"},  {LanguageEnum::jp, "ja-JP"},
        {LanguageEnum::kr, "ko-KR"}, {LanguageEnum::de, "de-DE"},  {LanguageEnum::ru, "ru-RU"},
        {LanguageEnum::pt, "pt-PT"}, {LanguageEnum::es, "es-ES"},  {LanguageEnum::it, "it-IT"},
        {LanguageEnum::nl, "nl-NL"}, {LanguageEnum::th, "th-TH"},
    };
    return cultures;
}

LanguageEnum Localization::Language() {
    return State().language;
}

void Localization::SetLanguage(LanguageEnum language) {
    engine::Log::Info("设置语言:" + LanguageName(language));
    auto& s = State();
    const LanguageEnum old = s.language;
    // Language and culture are both set before Invoke, so a listener that calls CurrentPath or
    // CultureName gets the new values.
    s.language = language;
    auto culture = CultureInfos().find(language);
    s.culture = culture != CultureInfos().end() ? culture->second : std::string(kDefaultCulture);
    if (!OnLanguageChanged.Empty()) OnLanguageChanged.Invoke(old, language);
}

std::string Localization::CurrentPath() {
    auto it = LanguagePath().find(State().language);
    // SetLanguage also accepts values that are no member and so have no entry; find leads to an
    // empty prefix where at() would throw.
    return it != LanguagePath().end() ? it->second : std::string();
}

std::string Localization::ConvertAssetPath(std::string_view path) {
    return CurrentPath() + std::string(path);
}

const std::string& Localization::CultureName() {
    return State().culture;
}

// For de-DE the pair writes 1234.5 as "1.234,5". fr-FR groups with a narrow no-break space, ru-RU
// and pt-PT with a no-break space. A culture not named here gets "." and ",", so one added to
// CultureInfos with other separators needs a line here too.
NumberSeparators Localization::Separators() {
    const std::string& culture = CultureName();
    if (culture == "fr-FR") return {",", "\u202F"};
    if (culture == "ru-RU" || culture == "pt-PT") return {",", "\u00A0"};
    if (culture == "de-DE" || culture == "es-ES" || culture == "it-IT" || culture == "nl-NL" ||
        culture == "vi-VN")
        return {",", "."};
    return {".", ","};
}

void Localization::SetSystemLocale(std::optional<std::string> locale) {
    State().localeOverride = std::move(locale);
}

std::string Localization::SystemLocale() {
    if (State().localeOverride) return *State().localeOverride;
    std::string locale;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so this test also covers an
        // empty list. The country may be null as well. Both strings are copied before the list is
        // freed.
        if (list[0].language) {
            locale = list[0].language;
            if (list[0].country) locale += std::string("_") + list[0].country;
        }
        SDL_free(list);
    }
    if (locale.empty()) {
        if (const char* lang = std::getenv("LANG")) locale = lang;
    }
    return locale;
}

LanguageEnum Localization::SystemLang() {
    // Read through UResources and not LResources, so the current language has no part in the path.
    // A file that says "unkonwn" or "0" counts as an answer too, and the device is then not asked.
    auto request = UResources::LoadStreamingAsset("language.txt");
    if (request->Error().empty()) {
        const std::string text = request->Text();
        if (auto language = ParseLanguage(text, false)) {
            engine::Log::Info("使用StreamingAsset中的语言:" + Shown(text) + " => " +
                              LanguageName(*language));
            return *language;
        }
        engine::Log::Warning("[Localization] language.txt names no language (\"" + Shown(text) +
                             "\"); using the system language");
    }
    const std::string locale = SystemLocale();
    const LanguageEnum language = LanguageFromLocale(locale);
    engine::Log::Info("没有找到StreamingAsset中的语言,使用系统语言:" + locale + " => " +
                      LanguageName(language));
    return language;
}

LanguageEnum Localization::LanguageFromPreference() {
    const std::string stored = security::PlayerPrefsAES::GetStringOrDefault("lang", "");
    if (stored.empty()) return LanguageEnum::unkonwn;
    if (auto language = ParseLanguage(stored, true)) return *language;
    engine::Log::Warning("[Localization] the language preference names no language");
    return LanguageEnum::unkonwn;
}

// The preference may name any language, but the system's answer is limited to three: a device set
// to fr_FR starts in en, while the preference "fr" starts in fr. A preference of "unkonwn" counts
// as none.
LanguageEnum Localization::ChooseStartLanguage() {
    if (const LanguageEnum chosen = LanguageFromPreference(); chosen != LanguageEnum::unkonwn)
        return chosen;
    const LanguageEnum system = SystemLang();
    if (system == LanguageEnum::zh || system == LanguageEnum::zht || system == LanguageEnum::en)
        return system;
    return LanguageEnum::en;
}

}  // namespace kitbase::localization
