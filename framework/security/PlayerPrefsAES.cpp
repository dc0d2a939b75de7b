#include "framework/security/PlayerPrefsAES.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/security/AESKey.h"
#include "framework/security/AESUtil.h"
#include "framework/security/MD5Util.h"

namespace kitbase::security {
namespace {

std::string_view Trim(std::string_view s) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

template <class T, class Read>
T OrDefault(std::string_view name, T opt, Read read) {
    try {
        return read();
    } catch (const std::exception& e) {
        PlayerPrefsAES::KeepAside(name, std::string("it cannot be deciphered: ") + e.what());
        return opt;
    }
}

}  // namespace

std::string PlayerPrefsAES::StoreKey(std::string_view name) {
    return MD5Util::GetMD5(name);
}

std::string PlayerPrefsAES::KeepAside(std::string_view name, std::string_view reason) {
    const std::string key = StoreKey(name);
    if (!engine::Prefs::HasKey(key)) return {};
    const std::string base =
        key + ".unreadable-" + std::to_string(engine::Clock::Current().NowUnixSeconds());
    std::string backup = base;
    for (int n = 2; engine::Prefs::HasKey(backup); ++n) backup = base + "-" + std::to_string(n);
    engine::Prefs::SetString(backup, engine::Prefs::GetString(key));
    engine::Prefs::DeleteKey(key);
    engine::Log::Error("[PlayerPrefsAES] stored value under " + key + " cannot be read (" +
                       std::string(reason) + "); kept aside as " + backup +
                       ", the default is used");
    return backup;
}

void PlayerPrefsAES::SetString(std::string_view name, std::string_view value) {
    engine::Prefs::SetString(StoreKey(name),
                             AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
}

std::string PlayerPrefsAES::GetString(std::string_view name, std::string_view opt) {
    const std::string key = StoreKey(name);
    if (!engine::Prefs::HasKey(key)) return std::string(opt);
    std::string stored = engine::Prefs::GetString(key);
    if (stored.empty()) return std::string(opt);
    return AESUtil::Decrypt(stored, AESKey::DefaultKey(), AESKey::DefaultIV());
}

void PlayerPrefsAES::SetBool(std::string_view name, bool value) {
    SetString(name, value ? "True" : "False");
}
void PlayerPrefsAES::SetInt(std::string_view name, int32_t value) {
    SetString(name, std::to_string(value));
}
void PlayerPrefsAES::SetLong(std::string_view name, int64_t value) {
    SetString(name, std::to_string(value));
}
void PlayerPrefsAES::SetFloat(std::string_view name, float value) {
    SetString(name, FormatFloat(value));
}
void PlayerPrefsAES::SetDouble(std::string_view name, double value) {
    SetString(name, FormatDouble(value));
}

bool PlayerPrefsAES::GetBool(std::string_view name, bool opt) {
    bool v;
    return ParseBool(GetString(name), v) ? v : opt;
}

int32_t PlayerPrefsAES::GetInt(std::string_view name, int32_t opt) {
    int64_t v;
    if (!ParseLong(GetString(name), v)) return opt;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return opt;
    return static_cast<int32_t>(v);
}

int64_t PlayerPrefsAES::GetLong(std::string_view name, int64_t opt) {
    int64_t v;
    return ParseLong(GetString(name), v) ? v : opt;
}

float PlayerPrefsAES::GetFloat(std::string_view name, float opt) {
    double v;
    return ParseDouble(GetString(name), v) ? static_cast<float>(v) : opt;
}

double PlayerPrefsAES::GetDouble(std::string_view name, double opt) {
    double v;
    return ParseDouble(GetString(name), v) ? v : opt;
}

std::string PlayerPrefsAES::GetStringOrDefault(std::string_view name, std::string_view opt) {
    return OrDefault<std::string>(name, std::string(opt), [&] { return GetString(name, opt); });
}
bool PlayerPrefsAES::GetBoolOrDefault(std::string_view name, bool opt) {
    return OrDefault(name, opt, [&] { return GetBool(name, opt); });
}
int32_t PlayerPrefsAES::GetIntOrDefault(std::string_view name, int32_t opt) {
    return OrDefault(name, opt, [&] { return GetInt(name, opt); });
}
int64_t PlayerPrefsAES::GetLongOrDefault(std::string_view name, int64_t opt) {
    return OrDefault(name, opt, [&] { return GetLong(name, opt); });
}

bool PlayerPrefsAES::ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (EqualsNoCase(text, "true")) {
        out = true;
        return true;
    }
    if (EqualsNoCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool PlayerPrefsAES::ParseLong(std::string_view text, int64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool PlayerPrefsAES::ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "-Infinity") {
        out = text[0] == '-' ? -std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::infinity();
        return true;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string PlayerPrefsAES::FormatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

std::string PlayerPrefsAES::FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

}  // namespace kitbase::security
