/*
 * Turns numbers, strings and code points into JSON or plain text, and reads numbers and booleans
 * back from text. The writing functions put characters at a caller's raw pointer and return the
 * new end; the appending ones for numbers and quoted text give them a stack buffer or a grown
 * string to write into. Floating-point values are split into mantissa and binary exponent, rounded
 * to a fixed number of digits in exact integer arithmetic, then laid out; cases that arithmetic
 * declines go to std::to_chars. The reading functions trim blanks, must use up the whole text, and
 * return an empty optional otherwise.
 */
#include "json/detail/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kitbase::json::detail {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

using U128 = unsigned __int128;

// Holds 10^0 to 10^38. 10^38 is the last power of ten below 2^128, so one more entry would wrap.
struct Pow10Table {
    U128 v[39];
    constexpr Pow10Table() : v() {
        v[0] = 1;
        for (int i = 1; i < 39; ++i) v[i] = v[i - 1] * 10;
    }
};
constexpr Pow10Table kPow10;

// Approximate powers of ten, 1e-330 to 1e308, for a first guess at a decimal exponent.
struct ApproxPow10 {
    // 10^k sits at index 330 + k. Entries are built from their neighbours, so rounding errors pile
    // up and the smallest underflow to zero; no digit may depend on this table alone.
    double v[639];
    constexpr ApproxPow10() : v() {
        v[330] = 1;
        for (int i = 1; i <= 308; ++i) v[330 + i] = v[329 + i] * 10;
        for (int i = 1; i <= 330; ++i) v[330 - i] = v[331 - i] / 10;
    }
};
constexpr ApproxPow10 kApprox;

// __builtin_clzll is undefined for zero, so each half is tested before it is counted. Zero has
// length 0.
int BitLength(U128 x) {
    uint64_t high = static_cast<uint64_t>(x >> 64);
    if (high) return 128 - __builtin_clzll(high);
    uint64_t low = static_cast<uint64_t>(x);
    return low ? 64 - __builtin_clzll(low) : 0;
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(uint64_t v) {
    static constexpr uint64_t kPowers[] = {1ull,
                                           10ull,
                                           100ull,
                                           1000ull,
                                           10000ull,
                                           100000ull,
                                           1000000ull,
                                           10000000ull,
                                           100000000ull,
                                           1000000000ull,
                                           10000000000ull,
                                           100000000000ull,
                                           1000000000000ull,
                                           10000000000000ull,
                                           100000000000000ull,
                                           1000000000000000ull,
                                           10000000000000000ull,
                                           100000000000000000ull,
                                           1000000000000000000ull,
                                           10000000000000000000ull};
    int bits = 64 - __builtin_clzll(v | 1);
    int digits = (bits * 1233) >> 12;  // log10 from log2, possibly one short
    // 9 and 10 both have 4 bits and start with 1 digit here; only 10 reaches kPowers[1] and gets
    // the second. Zero gets nothing from the first two terms, so the last one counts its single
    // digit.
    return digits + (v >= kPowers[digits] ? 1 : 0) + (v == 0 ? 1 : 0);
}

// Writes the decimal digits of v backwards from `end`, two at a time.
void WriteDigitsBackwards(char* end, uint64_t v) {
    // Stops below 100 so that an odd digit count gets no leading zero: 123 is written as 23, then
    // 1.
    while (v >= 100) {
        uint64_t r = v % 100;
        v /= 100;
        end -= 2;
        std::memcpy(end, kPairs + r * 2, 2);
    }
    if (v >= 10) {
        std::memcpy(end - 2, kPairs + v * 2, 2);
    } else {
        end[-1] = static_cast<char>('0' + v);
    }
}

// Same result as the 64-bit version, with 32-bit divisions; callers must check that the value
// fits.
void WriteDigitsBackwards32(char* end, uint32_t w) {
    while (w >= 100) {
        uint32_t r = w % 100;
        w /= 100;
        end -= 2;
        std::memcpy(end, kPairs + r * 2, 2);
    }
    if (w >= 10)
        std::memcpy(end - 2, kPairs + w * 2, 2);
    else
        end[-1] = static_cast<char>('0' + w);
}

char* WriteUnsigned(char* p, uint64_t v) {
    // The digits are written from the last to the first, so their count has to be known before
    // anything is stored.
    int n = DigitCount(v);
    if (v <= 0xFFFFFFFFu)
        WriteDigitsBackwards32(p + n, static_cast<uint32_t>(v));
    else
        WriteDigitsBackwards(p + n, v);
    return p + n;
}

char* Put(char* p, const char* s, size_t n) {
    std::memcpy(p, s, n);
    return p + n;
}

template <size_t N>
char* PutLiteral(char* p, const char (&s)[N]) {
    // N includes the terminating zero, which is not copied.
    std::memcpy(p, s, N - 1);
    return p + N - 1;
}

// The few digits of a number: one fixed-size copy (source and target have room for it).
char* PutDigits(char* p, const char* s, int n) {
    // Always copies 16 bytes, so n may be at most 16. The bytes past n are leftovers: the caller's
    // next writes cover them, or they lie beyond the returned end.
    std::memcpy(p, s, 16);
    return p + n;
}

// The precise path: printf's %.*G.
template <class F>
char* WritePrecise(char* p, F v, int precision, bool json) {
    char* start = p;
    // p must be the start of the buffer, with no sign written yet: to_chars is told that
    // kNumberRoom bytes follow, and it writes the minus itself.
    p = std::to_chars(p, p + kNumberRoom, v, std::chars_format::general, precision).ptr;
    bool plain = true;
    for (char* c = start; c < p; ++c) {
        if (*c == 'e') {
            *c = 'E';
            plain = false;
        } else if (*c == '.') {
            plain = false;
        }
    }
    // Without a point or an exponent the text would read as an integer, so JSON output gets ".0".
    return json && plain ? PutLiteral(p, ".0") : p;
}

// %.*G rounds the exact binary value mantissa * 2^exp2 to `precision` significant digits.
// Done exactly in 128-bit integers for the usual magnitudes; false (the precise path) for
// very small or large values and for exact ties. Gives the digits without trailing zeros.
bool RoundToDigits(double value, uint64_t mantissa, int exp2, int precision, char* digits,
                   int& count, int& exp10) {
    int log2 = exp2 + 63 - __builtin_clzll(mantissa);
    // For 1000, log2 is 9 and 9 * 1233 / 4096 gives 2, one too low; the comparison with 10^3 below
    // then raises it to 3.
    int e = (log2 * 1233) >> 12;  // floor(log10(2^log2)): the exponent or one below
    int next = e + 1 + 330;
    if (next >= 0 && next < 639 && value >= kApprox.v[next]) ++e;  // a guess, checked below
    // A correctly scaled value has a whole part in [low, high), which means exactly `precision`
    // digits. The loop uses this to test the guess.
    const uint64_t low = static_cast<uint64_t>(kPow10.v[precision - 1]);
    const uint64_t high = static_cast<uint64_t>(kPow10.v[precision]);
    for (int attempt = 0; attempt < 3; ++attempt) {
        int scale = precision - 1 - e;  // the value times 10^scale has `precision` digits
        // 22 is the largest scale at which a 53-bit mantissa times the power of ten still fits 128
        // bits; -38 is the end of the power table.
        if (scale > 22 || scale < -38) return false;
        uint64_t m;
        uint64_t small;
        // The shift must stay within 1 to 63 for the masks below. For scales 20 to 22 the cast
        // keeps only the low 64 bits of the power, but those are so large that the product with a
        // normal value's mantissa overflows, which sends it to the 128-bit branch.
        if (scale >= 0 && exp2 < 0 && exp2 > -64 &&
            !__builtin_mul_overflow(mantissa, static_cast<uint64_t>(kPow10.v[scale]), &small)) {
            // The usual case, in 64 bits: a fraction times a power of ten, over a power of two.
            const int shift = -exp2;
            // For 1234.5f at 7 digits the mantissa is 10113024, the shift 13 and the scale 3:
            // 10113024000 >> 13 is 1234500 with no rest, so the digits become 12345 with exponent
            // 3.
            uint64_t whole = small >> shift;
            uint64_t rest = small & ((uint64_t{1} << shift) - 1);
            uint64_t half = uint64_t{1} << (shift - 1);
            // The guess was one too low; scale again with the next exponent. The test comes before
            // rounding, so a carry to `high` is not mistaken for a wrong guess.
            if (whole >= high) {
                ++e;
                continue;
            }
            if (whole < low) {
                --e;
                continue;
            }
            if (rest == half) return false;  // an exact tie
            m = whole + (rest > half ? 1 : 0);
        } else {
            // The value times 10^scale becomes the fraction num / den; negative powers of ten or
            // two go into the denominator to keep everything an integer.
            U128 num = mantissa, den = 1;
            if (scale >= 0)
                num *= kPow10.v[scale];
            else
                den = kPow10.v[-scale];
            if (exp2 >= 0) {
                if (BitLength(num) + exp2 > 127) return false;
                num <<= exp2;
            } else {
                // Bounding the denominator to 125 bits leaves room for the doubled remainder
                // below. In the other branch den is at most 10^38, and twice that still fits 128
                // bits.
                if (BitLength(den) - exp2 > 125) return false;
                den <<= -exp2;
            }
            U128 whole = num / den;
            U128 rest = num % den;
            if (whole >= high) {
                ++e;
                continue;
            }
            if (whole < low) {
                --e;
                continue;
            }
            U128 twice = rest << 1;
            if (twice == den) return false;  // an exact tie
            m = static_cast<uint64_t>(whole) + (twice > den ? 1 : 0);
        }
        // 999999999999999.75 at 15 digits rounds up to 10^15, which has 16 digits; it becomes
        // 10^14 with exponent 15.
        if (m == high) {  // carried into the next decade
            m = low;
            ++e;
        }
        if (m <= 0xFFFFFFFFu)
            WriteDigitsBackwards32(digits + precision, static_cast<uint32_t>(m));
        else
            WriteDigitsBackwards(digits + precision, m);
        // m has exactly `precision` digits, so they fill the array from index 0. Trailing zeros
        // are then dropped, but the first digit stays.
        count = precision;
        while (count > 1 && digits[count - 1] == '0') --count;
        exp10 = e;
        return true;
    }
    return false;
}

// The mantissa and binary exponent of a finite, nonzero value.
void Decompose(float v, uint64_t& mantissa, int& exp2) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    uint32_t biased = (bits >> 23) & 0xFF;
    // A normal value has an implied top bit that is not stored; a subnormal one has none and uses
    // the fixed lowest exponent. The sign is ignored. 1.0f gives 0x800000 and -23.
    mantissa = bits & 0x7FFFFF;
    if (biased) mantissa |= 0x800000;
    exp2 = biased ? static_cast<int>(biased) - 150 : -149;
}

void Decompose(double v, uint64_t& mantissa, int& exp2) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    uint64_t biased = (bits >> 52) & 0x7FF;
    mantissa = bits & 0xFFFFFFFFFFFFFull;
    if (biased) mantissa |= 1ull << 52;
    // 1075 is the bias 1023 plus the 52 fraction bits, which makes the mantissa a whole number.
    exp2 = biased ? static_cast<int>(biased) - 1075 : -1074;
}

template <class F>
char* WriteGeneral(char* p, F v, int precision, bool json) {
    // JSON has no spelling for NaN or the infinities, so they become null there.
    if (std::isnan(v)) return json ? PutLiteral(p, "null") : PutLiteral(p, "NaN");
    if (std::isinf(v)) {
        if (json) return PutLiteral(p, "null");
        return v < 0 ? PutLiteral(p, "-Infinity") : PutLiteral(p, "Infinity");
    }
    char digits[48];  // 16 readable bytes after any digit, for PutDigits
    // These starting values describe zero, which skips the rounding because Decompose and the bit
    // count need a nonzero mantissa.
    int count = 1;
    int exp10 = 0;
    digits[0] = '0';
    if (v != 0) {
        uint64_t mantissa;
        int exp2;
        Decompose(v, mantissa, exp2);
        if (!RoundToDigits(std::fabs(static_cast<double>(v)), mantissa, exp2, precision, digits,
                           count, exp10))
            return WritePrecise(p, v, precision, json);
    }

    // signbit rather than v < 0, so negative zero keeps its minus. This must follow the fallback
    // above, which writes its own sign.
    if (std::signbit(v)) *p++ = '-';
    // Same choice as %G: exponent form below 10^-4 or when the whole part would need more than
    // `precision` digits. The exponent has at least two digits, as in 1.5E-07.
    if (exp10 < -4 || exp10 >= precision) {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            p = PutDigits(p, digits + 1, count - 1);
        }
        *p++ = 'E';
        *p++ = exp10 < 0 ? '-' : '+';
        int e = exp10 < 0 ? -exp10 : exp10;
        if (e >= 100) *p++ = static_cast<char>('0' + e / 100);
        *p++ = static_cast<char>('0' + e / 10 % 10);
        *p++ = static_cast<char>('0' + e % 10);
        return p;
    }
    if (exp10 >= 0) {
        int whole = exp10 + 1;
        if (count <= whole) {
            p = PutDigits(p, digits, count);
            // Puts back the zeros that rounding stripped: 1200 arrives as "12" with exponent 3 and
            // needs two more.
            for (int i = count; i < whole; ++i) *p++ = '0';
            return json ? PutLiteral(p, ".0") : p;
        }
        p = PutDigits(p, digits, whole);
        *p++ = '.';
        // The fixed-size copy reaches well past the text: a negative double with 14 whole digits
        // and one decimal touches 1 + 14 + 1 + 16 = 32 bytes for 17 characters, so the caller's
        // buffer must cover that.
        return PutDigits(p, digits + whole, count - whole);
    }
    *p++ = '0';
    *p++ = '.';
    // 0.00125 has exponent -3, so two zeros come between the point and its digits.
    for (int i = -1; i > exp10; --i) *p++ = '0';
    return PutDigits(p, digits, count);
}

char* PutEscape(char* p, uint32_t unit) {
    p[0] = '\\';
    p[1] = 'u';
    p[2] = kHex[(unit >> 12) & 15];
    p[3] = kHex[(unit >> 8) & 15];
    p[4] = kHex[(unit >> 4) & 15];
    p[5] = kHex[unit & 15];
    return p + 6;
}

// Escaping everything outside printable ASCII keeps quoted output pure ASCII.
bool NeedsEscape(unsigned char c) {
    return c < 32 || c > 126 || c == '"' || c == '\\';
}

bool IsBlank(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when it is malformed.
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t& cp) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t min;
    // Lead bytes C0, C1 and F5 upwards could only start overlong or out-of-range sequences, so
    // they fall through to 0.
    if (c >= 0xF0 && c <= 0xF4) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xC2 && c <= 0xDF) {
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
    // Rejects what the lead byte alone cannot show: overlong forms such as E0 80 80, values past
    // the Unicode limit, and surrogate halves.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

char* WriteFloat(char* p, float v, bool json) {
    // 7 digits for float and 15 for double hide binary noise, so 0.1 + 0.2 prints as 0.3; in
    // return, reading the text back may not give the same bits.
    return WriteGeneral(p, v, 7, json);
}
char* WriteDouble(char* p, double v, bool json) {
    return WriteGeneral(p, v, 15, json);
}
char* WriteInt(char* p, int64_t v) {
    if (v < 0) {
        *p++ = '-';
        // Negating as unsigned also works for the smallest int64_t, whose magnitude 2^63 has no
        // signed form.
        return WriteUnsigned(p, 0 - static_cast<uint64_t>(v));
    }
    return WriteUnsigned(p, static_cast<uint64_t>(v));
}
char* WriteUInt(char* p, uint64_t v) {
    return WriteUnsigned(p, v);
}

// The caller must provide room for the worst case: six bytes for each input byte, plus the two
// quotes.
char* WriteQuoted(char* p, std::string_view s) {
    *p++ = '"';
    const char* in = s.data();
    const size_t n = s.size();
    size_t i = 0;
    for (;;) {
#if defined(__SSE2__)
        // Sixteen bytes at a time while none needs escaping: as signed bytes, text below 32 or
        // above 126 is below 32 or equal to 127; then a quote and a backslash.
        const __m128i quote = _mm_set1_epi8('"'), slash = _mm_set1_epi8('\\');
        const __m128i space = _mm_set1_epi8(32), del = _mm_set1_epi8(127);
        while (i + 16 <= n) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            __m128i special = _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, slash));
            __m128i outside = _mm_or_si128(_mm_cmplt_epi8(v, space), _mm_cmpeq_epi8(v, del));
            int bits = _mm_movemask_epi8(_mm_or_si128(special, outside));
            // Stores all 16 bytes before looking at the result. This stays within the room, since
            // 16 input bytes remain and each yields at least one output byte; anything past the
            // first special byte is overwritten later.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
            if (bits == 0) {
                i += 16;
                p += 16;
                continue;
            }
            // Bit k of the mask stands for byte k, so the lowest set bit is the count of plain
            // bytes to keep. The vector test must catch every byte that NeedsEscape does, or that
            // byte would be copied unescaped.
            int plain = __builtin_ctz(static_cast<unsigned>(bits));
            i += static_cast<size_t>(plain);
            p += plain;
            break;
        }
#endif
        while (i < n && !NeedsEscape(static_cast<unsigned char>(in[i]))) *p++ = in[i++];
        if (i >= n) break;
        unsigned char c = static_cast<unsigned char>(in[i]);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    p = Put(p, "\\\"", 2);
                    break;
                case '\\':
                    p = PutLiteral(p, "\\\\");
                    break;
                case 8:
                    p = PutLiteral(p, "\\b");
                    break;
                case 9:
                    p = PutLiteral(p, "\\t");
                    break;
                case 10:
                    p = PutLiteral(p, "\\n");
                    break;
                case 12:
                    p = PutLiteral(p, "\\f");
                    break;
                case 13:
                    p = PutLiteral(p, "\\r");
                    break;
                default:
                    p = PutEscape(p, c);
                    break;
            }
            ++i;
            continue;
        }
        uint32_t cp;
        size_t len = DecodeUtf8(s, i, cp);
        if (len == 0) {
            // Only one byte is skipped, so decoding resumes at the next one; a cut-off E2 82 at
            // the end gives two replacement characters.
            p = PutEscape(p, 0xFFFD);  // not UTF-8
            ++i;
        } else if (cp >= 0x10000) {
            // JSON escapes hold 16 bits, so higher code points become a surrogate pair: 0x1F600
            // leaves 0xF600, written as D83D and DE00.
            cp -= 0x10000;
            p = PutEscape(p, 0xD800 + (cp >> 10));
            p = PutEscape(p, 0xDC00 + (cp & 0x3FF));
            i += len;
        } else {
            p = PutEscape(p, cp);
            i += len;
        }
    }
    *p++ = '"';
    return p;
}

void AppendFloat(std::string& out, float v, bool json) {
    char buf[kNumberRoom];
    out.append(buf, WriteFloat(buf, v, json));
}
void AppendDouble(std::string& out, double v, bool json) {
    char buf[kNumberRoom];
    out.append(buf, WriteDouble(buf, v, json));
}
void AppendInt(std::string& out, int64_t v) {
    char buf[kNumberRoom];
    out.append(buf, WriteInt(buf, v));
}
void AppendUInt(std::string& out, uint64_t v) {
    char buf[kNumberRoom];
    out.append(buf, WriteUInt(buf, v));
}

void AppendQuoted(std::string& out, std::string_view text) {
    size_t at = out.size();
    // Grows to the worst case, writes in place, then cuts back to the real end. `text` must not
    // view into `out`, since this resize may move its storage.
    out.resize(at + QuotedRoom(text.size()));
    char* end = WriteQuoted(out.data() + at, text);
    out.resize(static_cast<size_t>(end - out.data()));
}

// Does not check cp: surrogate pairs must be joined beforehand, as a lone half would come out as
// three bytes that DecodeUtf8 rejects.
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

std::optional<int64_t> ReadIntegerText(std::string_view text, int64_t min, int64_t max) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // from_chars takes no plus sign, so it is removed above; without this check "+-5" would
        // then read as -5.
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    int64_t v;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops quietly at the first character it cannot use, so the end pointer must be
    // compared to refuse "12a" or "1.0". Overflow shows up in ec.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    if (v < min || v > max) return std::nullopt;
    return v;
}

std::optional<double> ReadNumberText(std::string_view text, bool asFloat) {
    std::string_view s = Trim(text);
    // Collects the number in the form from_chars accepts: no leading plus and no group separators.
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
        for (size_t k = 0; k < word.size(); ++k)
            if ((rest[k] | 0x20) != (word[k] | 0x20)) return false;
        return true;
    };
    if (named("nan")) return std::numeric_limits<double>::quiet_NaN();
    if (named("infinity")) {
        double inf = std::numeric_limits<double>::infinity();
        // So far `clean` holds at most the minus, so it doubles as the sign flag.
        return clean.empty() ? inf : -inf;
    }
    bool digits = false;
    for (; i < s.size(); ++i) {  // integer part, group separators allowed after a digit
        char c = s[i];
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            digits = true;
        } else if (c == ',' && digits) {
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
    // One digit on either side of the point is enough, so ".5" and "5." pass while "." does not.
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
    // Parsing directly as float rounds once; going through double could round twice. It also
    // applies float's range, so 1e39 is refused here but accepted as a double.
    if (asFloat) {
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
    // Ignores case as above, but the words passed in must already be lower case. Other spellings,
    // such as "1" or "yes", give an empty result.
    auto same = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (size_t k = 0; k < word.size(); ++k)
            if ((s[k] | 0x20) != word[k]) return false;
        return true;
    };
    if (same("true")) return true;
    if (same("false")) return false;
    return std::nullopt;
}

}  // namespace kitbase::json::detail
