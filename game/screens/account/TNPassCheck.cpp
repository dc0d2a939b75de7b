/*
 * Checks typed account data locally and reports the first problem as a tip. Login, Register and
 * BindCard run their checks in a fixed order, empty fields before malformed ones, and return none
 * when all pass. The format checks beneath them match whole strings against patterns, except for
 * card names, which are decoded from UTF-8 and tested by code point. Nothing is kept between calls
 * but the compiled patterns.
 */
#include "game/screens/account/TNPassCheck.h"

#include <regex>
#include <vector>

namespace ui {

namespace {

// regex_match must consume the whole text, so a valid part inside a longer string doesn't pass.
bool Matches(std::string_view text, const std::regex& pattern) {
    return std::regex_match(text.begin(), text.end(), pattern);
}

// The code points of well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF), or none.
std::optional<std::u32string> CodePoints(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up, which would upset
        // the comparison with 0x80.
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            // The lead byte gives the number of continuation bytes, its payload bits and the
            // smallest value that needs this length. For C2 B7, extra is 1 and cp starts as 2; the
            // loop makes it (2 << 6) | 0x37 = 0xB7, which is above min 0x80.
            extra = 1, cp = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, min = 0x10000;
        } else {
            // A continuation byte in lead position, or a lead of F8 and up, ends here.
            return std::nullopt;
        }
        // Tested before the continuation bytes are read: a three-byte lead at index 0 of a
        // two-byte text gives 0 + 2 >= 2 and fails.
        if (extra > 0 && i + static_cast<size_t>(extra) >= text.size()) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Comparing with min catches overlong forms: C0 80 decodes to 0, below 0x80.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

bool NameCharacter(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xF900 && c <= 0xFA2D) || c == 0x00B7 || c == U's';
}

}  // namespace

bool TNPassCheck::IsUserName(std::string_view text) {
    static const std::regex pattern("^[a-zA-Z0-9_]{6,16}$");
    return Matches(text, pattern);
}

bool TNPassCheck::IsPassword(std::string_view text) {
    static const std::regex pattern("^[A-Za-z0-9+=-_.,<>?]{6,16}$");
    return Matches(text, pattern);
}

bool TNPassCheck::IsCardName(std::string_view utf8) {
    const auto points = CodePoints(utf8);
    // Length counts code points, not bytes, so two ideographs of three bytes each count as 2.
    // Empty text decodes to an empty list and fails here.
    if (!points || points->size() < 2 || points->size() > 20) return false;
    for (char32_t c : *points)
        if (!NameCharacter(c)) return false;
    return true;
}

// The day group lists 10, 20 and 30 separately because [0-2][1-9] can't end in 0. Days aren't
// matched to months, so 0231 passes as month and day.
bool TNPassCheck::IsCardID(std::string_view text) {
    // The old form ends in three sequence digits, so it is 15 characters long.
    static const std::regex pattern(
        R"(^[1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$)"
        R"(|^[1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}$)");
    return Matches(text, pattern);
}

std::optional<std::string> TNPassCheck::Login(bool agreed, std::string_view username,
                                              std::string_view password) {
    if (!agreed) return "UI_TNPASSUI_DOCHECK";
    if (username.empty()) return "UI_TNPASSUI_DOLOGIN";
    if (password.empty()) return "UI_TNPASSUI_DOLOGIN_1";
    return std::nullopt;
}

std::optional<std::string> TNPassCheck::Register(bool agreed, std::string_view username,
                                                 std::string_view password,
                                                 std::string_view repeated) {
    if (!agreed) return "UI_TNPASSUI_DOCHECK";
    if (username.empty()) return "UI_TNPASSUI_DOLOGIN";
    if (password.empty()) return "UI_TNPASSUI_DOLOGIN_1";
    if (repeated.empty()) return "UI_TNPASSUI_DOREGISTER";
    // Formats are checked before the two passwords are compared, so a malformed password gets its
    // own tip even when the repeat differs too.
    if (!IsUserName(username)) return "UI_TNPASSUI_DOREGISTER_1";
    if (!IsPassword(password)) return "UI_TNPASSUI_DOREGISTER_2";
    if (repeated != password) return "UI_TNPASSUI_DOREGISTER_3";
    return std::nullopt;
}

// These texts are shown as they are, while the keys from Login and Register go through
// LocalizedUtil::T in the panel.
std::optional<std::string> TNPassCheck::BindCard(std::string_view name, std::string_view cardID) {
    if (name.empty()) return "请输入姓名";
    if (!IsCardName(name)) return "您输入的姓名不正确";
    if (cardID.empty()) return "请输入身份证号";
    if (!IsCardID(cardID)) return "您输入的身份证号不正确";
    return std::nullopt;
}

}  // namespace ui
