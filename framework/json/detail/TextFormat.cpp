/*
 * Converts between JSON scalars and their text. The Append functions add to the end of the
 * caller's string; quoting yields pure ASCII by decoding UTF-8 and escaping the characters beyond
 * it. The Read functions trim blanks, accept the text only as a whole and otherwise return an
 * empty optional, so a caller can tell a failed read from zero or false. Numbers go through
 * to_chars and from_chars, which ignore the locale.
 */
#include "framework/json/detail/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace kitbase::json::detail {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// `precision` counts significant digits, and trailing zeros are dropped. JSON has no NaN or
// infinity, hence null. At the 15 digits used here, the text with sign, point and exponent fits
// well within the 48 bytes, so the result code is not tested.
template <class F>
void AppendGeneral(std::string& out, F v, int precision, bool json) {
    if (std::isnan(v)) {
        out.append(json ? "null" : "NaN");
        return;
    }
    if (std::isinf(v)) {
        out.append(json ? "null" : (v < 0 ? "-Infinity" : "Infinity"));
        return;
    }
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    bool plain = true;
    for (char* p = buf; p < r.ptr; ++p) {
        if (*p == 'e') {
            *p = 'E';
            plain = false;
        } else if (*p == '.') {
            plain = false;
        }
    }
    out.append(buf, r.ptr);
    // Keeps a whole number recognisable as floating point: 3 becomes 3.0, while 2.5 and 1E+20 stay
    // as they are.
    if (json && plain) out.append(".0");
}

bool IsBlank(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

void AppendEscape(std::string& out, uint32_t unit) {
    char e[6] = {'\\',
                 'u',
                 kHex[(unit >> 12) & 15],
                 kHex[(unit >> 8) & 15],
                 kHex[(unit >> 4) & 15],
                 kHex[unit & 15]};
    out.append(e, 6);
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when it is malformed.
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t& cp) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len;
    // Smallest code point that needs this length; a lower result means an overlong form.
    uint32_t min;
    if (c >= 0xF0 && c <= 0xF4) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else if (c >= 0xE0) {
        if (c > 0xEF) return 0;
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xC2) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused; so are surrogates, which UTF-8 does not
    // allow, and F4 90 80 80, which gives 0x110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

void AppendFloat(std::string& out, float v, bool json) {
    // Seven significant digits: 16777216 comes out as 1.677722E+07.
    AppendGeneral(out, v, 7, json);
}
void AppendDouble(std::string& out, double v, bool json) {
    AppendGeneral(out, v, 15, json);
}

void AppendInt(std::string& out, int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void AppendUInt(std::string& out, uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Does no checking: a surrogate would be encoded as it stands, so the halves of a pair must be
// joined before the call. 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    char b[4];
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
        return;
    }
    if (cp < 0x800) {
        b[0] = static_cast<char>(0xC0 | (cp >> 6));
        b[1] = static_cast<char>(0x80 | (cp & 0x3F));
        out.append(b, 2);
    } else if (cp < 0x10000) {
        b[0] = static_cast<char>(0xE0 | (cp >> 12));
        b[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        b[2] = static_cast<char>(0x80 | (cp & 0x3F));
        out.append(b, 3);
    } else {
        b[0] = static_cast<char>(0xF0 | (cp >> 18));
        b[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        b[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        b[3] = static_cast<char>(0x80 | (cp & 0x3F));
        out.append(b, 4);
    }
}

void AppendQuoted(std::string& out, std::string_view s) {
    out.push_back('"');
    const size_t n = s.size();
    size_t run = 0;  // start of the pending run of bytes written as they are
    // Plain bytes are not copied one by one: they extend the run, which is appended in one piece
    // when a byte needs an escape and once more at the end.
    for (size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 32 && c <= 126 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out.append(s.data() + run, i - run);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out.append("\\\"");
                    break;
                case '\\':
                    out.append("\\\\");
                    break;
                case 8:
                    out.append("\\b");
                    break;
                case 9:
                    out.append("\\t");
                    break;
                case 10:
                    out.append("\\n");
                    break;
                case 12:
                    out.append("\\f");
                    break;
                case 13:
                    out.append("\\r");
                    break;
                default:
                    AppendEscape(out, c);
                    break;
            }
            ++i;
        } else {
            uint32_t cp;
            size_t len = DecodeUtf8(s, i, cp);
            if (len == 0) {
                // One replacement character per bad byte, then decoding resumes at the next, so a
                // cut-off E2 82 gives two.
                AppendEscape(out, 0xFFFD);
                ++i;
            } else {
                if (cp >= 0x10000) {
                    // Beyond 0xFFFF a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600,
                    // giving D83D and DE00.
                    cp -= 0x10000;
                    AppendEscape(out, 0xD800 + (cp >> 10));
                    AppendEscape(out, 0xDC00 + (cp & 0x3FF));
                } else {
                    AppendEscape(out, cp);
                }
                i += len;
            }
        }
        run = i;
    }
    out.append(s.data() + run, n - run);
    out.push_back('"');
}

std::optional<int64_t> ReadIntegerText(std::string_view text, int64_t min, int64_t max) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is removed above; without this test
        // "+-5" would read as -5.
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    int64_t v;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Refuses overflow and leftovers such as the ".0" of "12.0".
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    if (v < min || v > max) return std::nullopt;
    return v;
}

std::optional<double> ReadNumberText(std::string_view text, bool asFloat) {
    std::string_view s = Trim(text);
    // Rebuilt in the form from_chars takes: " +1,234.50" becomes "1234.50".
    std::string clean;
    clean.reserve(s.size());
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean.push_back('-');
        ++i;
    }
    std::string_view rest = s.substr(i);
    auto named = [&](std::string_view word) {
        if (rest.size() != word.size()) return false;
        // Setting bit 0x20 lowers ASCII letters, so case does not matter.
        for (size_t k = 0; k < word.size(); ++k)
            if ((rest[k] | 0x20) != (word[k] | 0x20)) return false;
        return true;
    };
    if (named("nan")) return std::numeric_limits<double>::quiet_NaN();
    if (named("infinity")) {
        double inf = std::numeric_limits<double>::infinity();
        return clean.empty() ? inf : -inf;
    }
    bool digits = false;
    for (; i < s.size(); ++i) {  // integer part, group separators allowed after a digit
        char c = s[i];
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            digits = true;
        } else if (c == ',' && digits) {
            // Separators are dropped without checking the grouping: "1,2,3" reads as 123.
            continue;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        clean.push_back('.');
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            clean.push_back(s[i]);
            digits = true;
        }
    }
    // ".5" and "5." pass, a lone "." does not.
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean.push_back(s[i++]);
        bool expDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            clean.push_back(s[i]);
            expDigits = true;
        }
        if (!expDigits) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    const char* b = clean.data();
    const char* e = b + clean.size();
    if (asFloat) {
        // Parsed straight to float so it is rounded once, and a value beyond float's range, such
        // as 1e39, fails though a double could hold it.
        float f;
        auto r = std::from_chars(b, e, f);
        if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
        return f;
    }
    double d;
    auto r = std::from_chars(b, e, d);
    if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
    return d;
}

std::optional<bool> ReadBoolText(std::string_view text) {
    std::string_view s = Trim(text);
    auto same = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (size_t k = 0; k < word.size(); ++k)
            if ((s[k] | 0x20) != word[k]) return false;
        return true;
    };
    if (same("true")) return true;
    if (same("false")) return false;
    // Other text, "1" and "0" included, counts as no boolean rather than as false.
    return std::nullopt;
}

}  // namespace kitbase::json::detail
