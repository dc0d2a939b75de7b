/*
 * Converts between language values, their names and device locale strings. One constant table
 * pairs each value with its name, and listing, checking, naming and parsing all draw on it, so a
 * new language starts there. Locale mapping has a table of its own, since locale codes such as
 * "ja" and "ko" differ from the names "jp" and "kr".
 */
#include "framework/localization/LanguageEnum.h"

#include <array>
#include <charconv>

namespace kitbase::localization {
namespace {

struct Entry {
    LanguageEnum value;
    std::string_view name;
};

// AllLanguages hands out this order, so the rows must stay ascending by value. A new row needs the
// array size raised both here and in kAll.
constexpr std::array<Entry, 15> kEntries = {{
    {LanguageEnum::unkonwn, "unkonwn"},
    {LanguageEnum::zh, "zh"},
    {LanguageEnum::zht, "zht"},
    {LanguageEnum::en, "en"},
    {LanguageEnum::fr, "fr"},
    {LanguageEnum::vi, "vi"},
    {LanguageEnum::jp, "jp"},
    {LanguageEnum::kr, "kr"},
    {LanguageEnum::de, "de"},
    {LanguageEnum::ru, "ru"},
    {LanguageEnum::pt, "pt"},
    {LanguageEnum::es, "es"},
    {LanguageEnum::it, "it"},
    {LanguageEnum::nl, "nl"},
    {LanguageEnum::th, "th"},
}};

constexpr std::array<LanguageEnum, 15> kAll = [] {
    std::array<LanguageEnum, 15> out{};
    for (size_t i = 0; i < kEntries.size(); ++i) out[i] = kEntries[i].value;
    return out;
}();

// Changes ASCII letters only and does not depend on the process's C locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ignoreCase ? Lower(a[i]) != Lower(b[i]) : a[i] != b[i]) return false;
    }
    return true;
}

// The byte-order mark is removed before the white space, so a mark that follows leading spaces
// stays and the text then matches no name.
std::string_view Trim(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a UTF-8 byte-order mark
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::span<const LanguageEnum> AllLanguages() {
    return kAll;
}

bool IsDefinedLanguage(LanguageEnum language) {
    for (const Entry& e : kEntries)
        if (e.value == language) return true;
    return false;
}

std::string LanguageName(LanguageEnum language) {
    for (const Entry& e : kEntries)
        if (e.value == language) return std::string(e.name);
    return std::to_string(static_cast<int32_t>(language));
}

// Names are tried first, then a number: "zh", "1000" and "+1000" all give zh. "1000x" fails
// because the digits end early, "1002" because no member has that value. "unkonwn" and "0" succeed
// with the member unkonwn, which callers must tell apart from nullopt.
std::optional<LanguageEnum> ParseLanguage(std::string_view text, bool ignoreCase) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    for (const Entry& e : kEntries)
        if (SameText(text, e.name, ignoreCase)) return e.value;
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    const auto language = static_cast<LanguageEnum>(value);
    if (!IsDefinedLanguage(language)) return std::nullopt;
    return language;
}

LanguageEnum LanguageFromLocale(std::string_view locale) {
    std::string text;
    for (char c : locale) {
        if (c == '.' || c == '@') break;  // encoding and modifier
        text += c == '-' ? '_' : Lower(c);
    }
    const size_t cut = text.find('_');
    const std::string language = text.substr(0, cut);
    // Underscores on both ends let whole subtags be matched: "zh_TW.UTF-8" leaves "_tw_" here,
    // while a bare "zh" leaves nothing and ends up as zh.
    const std::string rest = cut == std::string::npos ? std::string() : text.substr(cut) + "_";
    if (language == "zh") {
        // The script is tested before the region, so "zh-Hans-HK" gives zh despite its "_hk_".
        if (rest.find("_hans_") != std::string::npos) return LanguageEnum::zh;
        for (const char* traditional : {"_hant_", "_tw_", "_hk_", "_mo_"}) {
            if (rest.find(traditional) != std::string::npos) return LanguageEnum::zht;
        }
        return LanguageEnum::zh;
    }
    static constexpr std::pair<std::string_view, LanguageEnum> kMap[] = {
        {"nl", LanguageEnum::nl}, {"en", LanguageEnum::en}, {"fr", LanguageEnum::fr},
        {"de", LanguageEnum::de}, {"it", LanguageEnum::it}, {"ja", LanguageEnum::jp},
        {"ko", LanguageEnum::kr}, {"pt", LanguageEnum::pt}, {"ru", LanguageEnum::ru},
        {"es", LanguageEnum::es}, {"th", LanguageEnum::th}, {"vi", LanguageEnum::vi},
    };
    for (const auto& [code, value] : kMap)
        if (language == code) return value;
    return LanguageEnum::unkonwn;
}

}  // namespace kitbase::localization
