#pragma once
// TNPassCheck: the account panel's checks of what the player typed, before anything is sent.
// Each answers the tip of the first check that fails, or none when all pass: a dictionary key
// for login and registration, a literal text for the real-name binding.

#include <optional>
#include <string>
#include <string_view>

namespace ui {

class TNPassCheck {
  public:
    static std::optional<std::string> Login(bool agreed, std::string_view username,
                                            std::string_view password);
    static std::optional<std::string> Register(bool agreed, std::string_view username,
                                               std::string_view password,
                                               std::string_view repeated);
    static std::optional<std::string> BindCard(std::string_view name, std::string_view cardID);

    // 6 to 16 ASCII letters, digits or underscores.
    static bool IsUserName(std::string_view text);
    // 6 to 16 of: letters, digits, + = > ? @ [ \ ] ^ _ . , < (the class "+=-_.,<>?" with "=-_"
    // read as the range '=' to '_').
    static bool IsPassword(std::string_view text);
    // 2 to 20 code points, each a CJK unified ideograph U+4E00-U+9FA5, a compatibility
    // ideograph U+F900-U+FA2D, the middle dot U+00B7 or the letter s; ill-formed UTF-8 fails.
    static bool IsCardName(std::string_view utf8);
    // The 18-character resident ID (year 18xx to 3xxx, last character a digit or X) or the
    // 15-digit form; the check digit is not verified.
    static bool IsCardID(std::string_view text);
};

}  // namespace ui
