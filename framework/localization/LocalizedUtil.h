#pragma once
// Text lookups by key in the loaded dictionaries, and the helpers for dictionary texts.
//
//   LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", level)   // "Level {0}" -> "Level 12"
//
// A missing or empty text logs an error and gives the key itself; "$$$" in a text becomes
// CR LF after formatting.

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kitbase::localization {

namespace detail {
template <class A>
concept ScalarArg = std::is_arithmetic_v<std::remove_cvref_t<A>> ||
    std::is_convertible_v<const A&, std::string_view>;
}  // namespace detail

class LocalizedUtil {
  public:
    static constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";

    // The text of key, unformatted (a "{0}" in it stays).
    static std::string T(std::string_view key);
    // The text of key formatted with args ({0} is args[0]); no args: unformatted.
    static std::string T(std::string_view key, std::span<const std::string> args);
    template <detail::ScalarArg... A>
    requires(sizeof...(A) > 0) static std::string T(std::string_view key, const A&... args) {
        const std::vector<std::string> texts{ArgText(args)...};
        return T(key, std::span<const std::string>(texts));
    }
    static std::string ToLocalized(std::string_view key) { return T(key); }
    static std::string ToLocalized(std::string_view key, std::span<const std::string> args) {
        return T(key, args);
    }
    template <detail::ScalarArg... A>
    requires(sizeof...(A) > 0) static std::string
        ToLocalized(std::string_view key, const A&... args) {
        return T(key, args...);
    }

    static std::string RecoverNewLine(std::string_view text);  // "$$$" -> "\r\n"
    // For preparing dictionary texts: "\r\n", then "\r", then "\n" become "$$$".
    static std::string ReplaceNewLine(std::string_view text);
    // Whether the UTF-8 text holds a character U+4E00..U+9FA5.
    static bool ContainChinese(std::string_view text);
    // ContainChinese, or an ASCII letter.
    static bool ContainChineseOrEnglish(std::string_view text);

    // An argument's text: integers in decimal, floating point in the shortest form that reads
    // back ("1.5", "1E+20"), bools "True"/"False", texts as they are.
    static std::string ArgText(bool value) { return value ? "True" : "False"; }
    static std::string ArgText(std::string_view text) { return std::string(text); }
    static std::string ArgText(const char* text) { return text ? text : ""; }
    static std::string ArgText(const std::string& text) { return text; }
    static std::string ArgText(double value);
    template <class I>
    requires std::is_integral_v<I> &&(!std::is_same_v<I, bool>)static std::string ArgText(I value) {
        return std::to_string(value);
    }
    static std::string ArgText(float value) { return ArgText(static_cast<double>(value)); }
};

}  // namespace kitbase::localization
