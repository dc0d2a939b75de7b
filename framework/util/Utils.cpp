/*
 * Reads and writes JSON, turns numbers into text and runs two small animations. Saved entries are
 * read leniently, with an empty object for whatever cannot be used, while tables that are absent
 * or hold no value throw. ToPercent formats through FormatNumber with the separators from
 * Localization, whereas FormatBigInt cuts digits itself and always writes a point. MoveToTarget
 * spreads over frames as a routine, and GradientNumber returns at once and leaves the work to a
 * tween.
 */
#include "framework/util/Utils.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "framework/localization/Localization.h"
#include "framework/online/UResources.h"
#include "framework/security/PlayerPrefsAES.h"
#include "engine/ui/EventSystem.h"
#include "json/JObject.h"
#include "json/JsonException.h"

namespace ui {

using kitbase::BigInt;
using kitbase::json::JObject;
using kitbase::json::JToken;

namespace {

// A .NET-style number format, enough for the helpers: "F<n>" fixed, "N<n>" fixed with groups,
// a pattern of 0 # , . (decimals from the part after the point), "" or "G" shortest.
std::string FormatNumber(double value, std::string_view format) {
    // Equal limits give a fixed number of decimals; where the maximum is larger, zeros between the
    // two are trimmed later.
    int minDecimals = 0;
    int maxDecimals = 0;
    bool groups = false;
    bool shortest = false;
    if (format.empty() || format == "G" || format == "g") {
        shortest = true;
    } else if (format[0] == 'F' || format[0] == 'f' || format[0] == 'N' || format[0] == 'n') {
        groups = format[0] == 'N' || format[0] == 'n';
        int digits = 2;
        if (format.size() > 1) {
            auto [end, ec] =
                std::from_chars(format.data() + 1, format.data() + format.size(), digits);
            // Trailing characters, a negative count or one above 15 fall back to two decimals, so
            // "F20" and "F2x" both act as "F2".
            if (ec != std::errc() || end != format.data() + format.size() || digits < 0 ||
                digits > 15)
                digits = 2;
        }
        minDecimals = maxDecimals = digits;
    } else {
        // Only the decimals and the presence of a comma before the point matter: "#,##0.0#" means
        // groups, at least one decimal and at most two. Zeros before the point do not pad the
        // number.
        const size_t point = format.find('.');
        groups = format.substr(0, point).find(',') != std::string_view::npos;
        if (point != std::string_view::npos) {
            for (char c : format.substr(point + 1)) {
                if (c == '0') ++minDecimals, ++maxDecimals;
                if (c == '#') ++maxDecimals;
            }
        }
    }
    // These have no digits to group or trim, so they leave before the text is taken apart.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // Fixed notation writes out the largest double with 309 digits before the point, so a short
    // buffer would not do.
    char buffer[400];
    std::to_chars_result result;
    if (shortest)
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                               maxDecimals);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    std::string sign;
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // With "0.##", 2.5 is first written as "2.50" and then trimmed to "2.5".
    if (!shortest)
        while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
            fraction.pop_back();
    // The check runs on the rounded digits, so -0.001 with "F2" becomes "0.00".
    if (whole.find_first_not_of('0') == std::string::npos &&
        fraction.find_first_not_of('0') == std::string::npos)
        sign.clear();  // no "-0"
    const auto separators = kitbase::localization::Localization::Separators();
    if (groups) {
        std::string grouped;
        for (size_t i = 0; i < whole.size(); ++i) {
            // A separator goes in wherever a multiple of three digits is left: 1234567 gets one
            // before the 2 and one before the 5.
            if (i > 0 && (whole.size() - i) % 3 == 0) grouped += separators.group;
            grouped += whole[i];
        }
        whole = grouped;
    }
    return sign + whole + (fraction.empty() ? "" : separators.decimal + fraction);
}

}  // namespace

JToken Utils::GetJson(std::string_view key, kitbase::json::JType expected) {
    using kitbase::security::PlayerPrefsAES;
    const std::string text = PlayerPrefsAES::GetStringOrDefault(key, "");
    // Empty text counts as no data yet, so it is not reported through KeepAside.
    if (text.empty()) return JObject();
    std::string reason = "it holds no JSON value";
    try {
        if (auto token = JToken::Parse(text)) {
            // JType::None accepts a value of any type.
            if (expected == kitbase::json::JType::None || token->Type() == expected) return *token;
            reason = std::string("it holds ") + kitbase::json::JTypeName(token->Type()) + ", not " +
                     kitbase::json::JTypeName(expected);
        }
    } catch (const kitbase::json::JsonException& e) {
        reason = std::string("it is no JSON: ") + e.what();
    }
    // Reached when the text holds no value, has the wrong type or fails to parse. A later SaveJson
    // under this key replaces the entry, so KeepAside has to come before the return. The result is
    // an empty object even when expected names another type.
    PlayerPrefsAES::KeepAside(key, reason);
    return JObject();
}

void Utils::SaveJson(std::string_view key, const JToken& value) {
    kitbase::security::PlayerPrefsAES::SetString(key, value.ToString());
}

JToken Utils::GetPatchedJson(std::string_view key) {
    auto asset = kitbase::UResources::Load<engine::TextAsset>(key);
    if (!asset) throw kitbase::json::JsonException("table \"" + std::string(key) + "\" is missing");
    auto token = JToken::Parse(asset->Text());
    if (!token)
        throw kitbase::json::JsonException("table \"" + std::string(key) +
                                           "\" holds no JSON value");
    return *token;
}

BigInt Utils::ToBigInt(double value) {
    // Infinity and NaN have no integer value and become 0; other values are cut towards zero, so
    // -2.7 gives -2.
    if (!std::isfinite(value)) return 0;
    return BigInt(std::trunc(value));
}

std::string Utils::FormatBigInt(const BigInt& value) {
    // The minus sign would count as a digit in the length below, so the magnitude is formatted
    // alone.
    if (value < 0) return "-" + FormatBigInt(-value);
    const std::string text = value.str();
    const size_t length = text.size();
    if (length < 4) return text;
    // a + 1 digits stand before the point and two after it, cut rather than rounded. For 12345 the
    // length is 5 and a is 1, so "1234" becomes "12.34", and 4 / 3 + 96 is 97, the letter a:
    // "12.34a". 1234567 gives "1.23b".
    const size_t a = (length - 1) % 3;
    const std::string digits = text.substr(0, a + 3);
    return digits.substr(0, a + 1) + "." + digits.substr(a + 1) +
           static_cast<char>((length - 1) / 3 + 96);
}

std::string Utils::ToPercent(double value, std::string_view format) {
    // No percent sign is added: 0.256 with "0.#" gives "25.6".
    return FormatNumber(value * 100.0, format);
}

bool Utils::IfTouchUI() {
    return engine::EventSystem::Hovered() != nullptr;
}

engine::Routine Utils::MoveToTarget(engine::Ref<engine::Node> item, engine::Vec3 target,
                                    float speed) {
    constexpr float kEnd = 0.4f;
    constexpr float kMiddle = 0.2f;
    if (!item) co_return;
    // Written as a negation so that NaN is caught as well as 0 and below; the division by speed
    // further down needs a positive value.
    if (!(speed > 0)) {
        item->SetWorldPosition(target.XY());
        engine::Destroy(item.Get());
        co_return;
    }
    // The middle key lies close to the start, not halfway: x is off by at most 2 and y up to 1
    // lower. The item therefore drifts a little first and covers most of the way in the second
    // half.
    const engine::Vec2 p = item->WorldPosition();
    const engine::AnimationCurve x(
        {{0, p.x}, {kMiddle, p.x + engine::Random::Range(-2.0f, 2.0f)}, {kEnd, target.x}});
    const engine::AnimationCurve y(
        {{0, p.y}, {kMiddle, p.y + engine::Random::Range(-1.0f, 0.0f)}, {kEnd, target.y}});
    const double start = engine::Time::GameTime();
    for (;;) {
        // Speed stretches the time, so a larger value is slower: the curves end at 0.4, which a
        // speed of 2 reaches after 0.8 seconds.
        const float t = static_cast<float>((engine::Time::GameTime() - start) / speed);
        item->SetWorldPosition({x.Evaluate(t), y.Evaluate(t)});
        co_await engine::NextFrame();
        // Other code may destroy the node while the routine is suspended, so the reference is
        // tested again after each wait.
        if (!item) co_return;
        // t is from before the wait, so the last position set stays for a frame before the item is
        // destroyed.
        if (t >= kEnd) {
            engine::Destroy(item.Get());
            co_return;
        }
    }
}

engine::TweenHandle Utils::GradientNumber(const kitbase::TextBinding& control, int start, int end,
                                          float duration,
                                          std::function<std::string(int)> formatter) {
    // -1 means counting from the number now shown, so it cannot serve as a real starting value.
    // The whole text must be an integer that fits: "120" starts at 120, but "1,200" or "x5" starts
    // at 0.
    if (start == -1) {
        const std::string shown = control.Get();
        int parsed = 0;
        auto [ptr, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), parsed);
        start = ec == std::errc() && ptr == shown.data() + shown.size() ? parsed : 0;
    }
    if (!formatter) formatter = [](int value) { return std::to_string(value); };
    // The control and the formatter are captured by value because the tween calls the setter after
    // this function has returned.
    auto setter = [control, formatter](float value) {
        control.Set(formatter(static_cast<int>(std::lround(value))));
    };
    auto handle =
        engine::Tween::To(setter, static_cast<float>(start), static_cast<float>(end), duration);
    // Without a node the tween is not linked to anything, so whatever the control's setter refers
    // to must outlive the tween.
    if (control.node) handle.Link(control.node);
    return handle;
}

}  // namespace ui
