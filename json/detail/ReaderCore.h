/*
 * Turns JSON text into tokens one call at a time. Next acts on state_, which tells what may come
 * next, and takes lexemes from LexToken, while stack_ remembers whether each open container is an
 * object. LexToken skips blanks and comments and leaves a string or number in the result fields,
 * where it stays until a later one overwrites it. Closing the outermost container sets endOfJson
 * and looks one lexeme ahead without consuming it. The input is not copied, so Reset comes first
 * and the text must stay in place while tokens are read.
 */
#pragma once
// The pull reader's engine: a hand-written lexer and a small grammar machine over a text held
// by the caller. Inline so that the tree builder's loop compiles into one piece.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "json/JType.h"
#include "json/JsonException.h"
#include "json/JsonToken.h"
#include "json/detail/TextFormat.h"

namespace kitbase::json::detail {

// Marked noreturn so that a switch case can end in one of these calls without returning a value.
[[noreturn]] void ThrowInvalidCharacter(const char* at, const char* end);
[[noreturn]] void ThrowInvalidToken(int symbol);
[[noreturn]] void ThrowIncomplete();
[[noreturn]] void ThrowTooDeep();

class ReaderCore {
  public:
    bool allowComments = true;
    bool allowSingleQuotes = true;

    // Results of the last token.
    std::string_view text;  // names and strings: into the input or into the escape buffer
    // Valid only for the token kind just returned: an Int token sets intValue and leaves longValue
    // as it was.
    bool boolValue = false;
    int32_t intValue = 0;
    int64_t longValue = 0;
    float floatValue = 0;
    double doubleValue = 0;
    // An integer from 2^63 to 2^64 - 1 reads as a double; the mapper takes it exactly from here.
    bool hasUnsigned = false;
    // Meaningful only right after a number and while hasUnsigned is true; strings and other tokens
    // do not reset that flag.
    uint64_t unsignedValue = 0;
    // True from the close of a top-level value until the following Next.
    bool endOfJson = false;
    bool endOfInput = false;

    void Reset(const char* begin, const char* end) {
        p_ = begin;
        end_ = end;
        state_ = kTop;
        stack_.clear();
        endOfJson = endOfInput = false;
    }
    int Depth() const { return static_cast<int>(stack_.size()); }

    // The next token, or JsonToken::None at the end of input.
    JsonToken Next() {
        Lex t;
        switch (state_) {
            // A finished value does not end the text: the next call starts over as at the top.
            case kDone:
                state_ = kTop;
                endOfJson = false;
                [[fallthrough]];
            case kTop: {
                // A value cut short (an unterminated string, "tru") is an error, not the end.
                const bool blank = !SkipBlank();
                t = LexToken();
                if (t == kEnd) {
                    if (!blank) ThrowIncomplete();
                    endOfInput = true;
                    return JsonToken::None;
                }
                if (t == kLBrace) return Open(true);
                if (t == kLBracket) return Open(false);
                // Only an object or array may stand at the top; a lone 5 is reported as 'Number'.
                ThrowInvalidToken(Symbol(t));
            }
            case kObjectFirst:
                t = LexToken();
                if (t == kString) {
                    state_ = kAfterName;
                    return JsonToken::PropertyName;
                }
                // A closing brace is accepted only here and after a value, so {"a":1,} fails at
                // the brace.
                if (t == kRBrace) return Close();
                Unexpected(t);
            case kAfterName:
                t = LexToken();
                if (t != kColon) Unexpected(t);
                return Value(LexToken());
            case kArrayFirst:
                t = LexToken();
                if (t == kRBracket) return Close();
                return Value(t);
            case kAfterValue:
                t = LexToken();
                if (t == kComma) {
                    if (stack_.back()) {
                        t = LexToken();
                        if (t != kString) Unexpected(t);
                        state_ = kAfterName;
                        return JsonToken::PropertyName;
                    }
                    // Value rejects a closing bracket, so [1,] fails.
                    return Value(LexToken());
                }
                if (t == kRBrace && stack_.back()) return Close();
                if (t == kRBracket && !stack_.back()) return Close();
                Unexpected(t);
        }
        // Reached by no state: the cases above return or throw.
        return JsonToken::None;
    }

  private:
    // Open picks one of the First states, where an immediate close is legal; a scalar value and an
    // inner Close lead to kAfterValue.
    enum State : uint8_t { kTop, kObjectFirst, kAfterName, kArrayFirst, kAfterValue, kDone };
    // kEnd also stands for a lexeme cut off by the end of the text.
    enum Lex : uint8_t {
        kEnd,
        kLBrace,
        kRBrace,
        kLBracket,
        kRBracket,
        kColon,
        kComma,
        kString,
        kNumber,
        kTrue,
        kFalse,
        kNull
    };
    enum NumberKind : uint8_t { kNumInt, kNumLong, kNumFloat, kNumDouble };
    // 1e10 is the last power of ten a float holds exactly: it is 2^10 * 5^10, and 5^10 = 9765625
    // is below 2^24, while 5^11 is not.
    static constexpr float kFloatPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                            1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

    // Punctuation maps to its character code, numbers and words to negative codes that
    // ThrowInvalidToken turns into names.
    static int Symbol(Lex t) {
        switch (t) {
            case kLBrace:
                return '{';
            case kRBrace:
                return '}';
            case kLBracket:
                return '[';
            case kRBracket:
                return ']';
            case kColon:
                return ':';
            case kComma:
                return ',';
            case kString:
                return '"';
            case kNumber:
                return -1;
            case kTrue:
                return -2;
            case kFalse:
                return -3;
            case kNull:
                return -4;
            default:
                return 0;
        }
    }
    [[noreturn]] void Unexpected(Lex t) {
        if (t == kEnd) ThrowIncomplete();
        ThrowInvalidToken(Symbol(t));
    }

    JsonToken Open(bool object) {
        // Tested before the push, so at most kMaxJsonDepth containers are open at once.
        if (stack_.size() >= static_cast<size_t>(kMaxJsonDepth)) ThrowTooDeep();
        stack_.push_back(object);
        state_ = object ? kObjectFirst : kArrayFirst;
        return object ? JsonToken::ObjectStart : JsonToken::ArrayStart;
    }
    JsonToken Close() {
        // The stack is not empty here, since the states that lead to Close follow an Open.
        bool object = stack_.back();
        stack_.pop_back();
        if (stack_.empty()) {
            state_ = kDone;
            endOfJson = true;
            // Throws for a bad character after the value, so {} x fails while reading the brace,
            // not on the next Read.
            CheckTrailing();
        } else {
            state_ = kAfterValue;
        }
        return object ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
    }
    JsonToken Value(Lex t) {
        switch (t) {
            case kLBrace:
                return Open(true);
            case kLBracket:
                return Open(false);
            case kString:
                state_ = kAfterValue;
                return JsonToken::String;
            case kNumber:
                state_ = kAfterValue;
                switch (numberKind_) {
                    case kNumInt:
                        return JsonToken::Int;
                    case kNumLong:
                        return JsonToken::Long;
                    case kNumFloat:
                        return JsonToken::Float;
                    default:
                        return JsonToken::Double;
                }
            case kTrue:
            case kFalse:
                state_ = kAfterValue;
                // Set here and not in LexWord, so a lookahead does not change it.
                boolValue = t == kTrue;
                return JsonToken::Boolean;
            case kNull:
                state_ = kAfterValue;
                return JsonToken::Null;
            default:
                Unexpected(t);
        }
    }

    // After the top-level value only the next token is looked at; the reader then rewinds so
    // that a further Read starts there.
    void CheckTrailing() {
        const char* save = p_;
        // Makes LexString and LexNumber return before they store a result, so those of earlier
        // tokens survive.
        lookahead_ = true;
        try {
            LexToken();
        } catch (...) {
            // Left on, the flag would keep later strings and numbers from being read.
            lookahead_ = false;
            throw;
        }
        lookahead_ = false;
        p_ = save;
    }

    // Bytes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return.
    static bool IsBlank(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }

    // Skips white space and comments; false at the end of input.
    bool SkipBlank() {
        for (;;) {
            while (p_ < end_ && IsBlank(static_cast<unsigned char>(*p_))) ++p_;
            if (p_ == end_) return false;
            // With comments off the slash stays in place, and LexToken rejects it.
            if (*p_ != '/' || !allowComments) return true;
            if (p_ + 1 == end_) {
                p_ = end_;
                return false;
            }
            if (p_[1] == '/') {
                const void* nl = std::memchr(p_ + 2, '\n', end_ - (p_ + 2));
                p_ = nl ? static_cast<const char*>(nl) + 1 : end_;
            } else if (p_[1] == '*') {
                const char* q = p_ + 2;
                for (;;) {
                    const void* star = std::memchr(q, '*', end_ - q);
                    if (!star) {
                        // An unclosed comment counts as the end of the text.
                        p_ = end_;
                        return false;
                    }
                    q = static_cast<const char*>(star) + 1;
                    if (q < end_ && *q == '/') break;
                }
                p_ = q + 1;
            } else {
                ThrowInvalidCharacter(p_ + 1, end_);
            }
        }
    }

    Lex LexToken() {
        if (!SkipBlank()) return kEnd;
        char c = *p_;
        switch (c) {
            case '{':
                ++p_;
                return kLBrace;
            case '}':
                ++p_;
                return kRBrace;
            case '[':
                ++p_;
                return kLBracket;
            case ']':
                ++p_;
                return kRBracket;
            case ':':
                ++p_;
                return kColon;
            case ',':
                ++p_;
                return kComma;
            case '"':
                return LexString('"');
            case '\'':
                if (!allowSingleQuotes) ThrowInvalidCharacter(p_, end_);
                return LexString('\'');
            case 't':
                return LexWord("true", kTrue);
            case 'f':
                return LexWord("false", kFalse);
            case 'n':
                return LexWord("null", kNull);
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return LexNumber();
                ThrowInvalidCharacter(p_, end_);
        }
    }

    Lex LexWord(const char* word, Lex result) {
        size_t n = std::strlen(word);
        // LexToken matched the first letter. What follows the word is not tested, so the x of
        // truex fails as the next lexeme.
        for (size_t k = 1; k < n; ++k) {
            if (p_ + k >= end_) {
                p_ = end_;
                return kEnd;
            }
            if (p_[k] != word[k]) ThrowInvalidCharacter(p_ + k, end_);
        }
        p_ += n;
        return result;
    }

    Lex LexString(char quote) {
        if (lookahead_) return kString;  // the reader stops at the opening quote
        const char* s = ++p_;
        const char* q = s;
        for (;;) {
            while (q < end_ && *q != quote && *q != '\\') ++q;
            if (q == end_) {
                p_ = end_;
                return kEnd;
            }
            if (*q == quote) {
                // No escape was met, so the text is a view into the input with no copy.
                text = std::string_view(s, q - s);
                p_ = q + 1;
                return kString;
            }
            break;
        }
        // The first backslash switches to a copy: what came before it goes to buf_, then decoded
        // escapes and runs of plain characters are appended. For a\tb that is a, a tab and b. The
        // view in text lasts until another string with an escape reuses buf_.
        buf_.assign(s, q);
        while (q < end_) {
            char c = *q;
            if (c == quote) {
                text = buf_;
                p_ = q + 1;
                return kString;
            }
            if (c != '\\') {
                const char* run = q;
                while (q < end_ && *q != quote && *q != '\\') ++q;
                buf_.append(run, q);
                continue;
            }
            // A backslash as the last character counts as cut off.
            if (++q == end_) break;
            switch (*q) {
                case '"':
                    buf_.push_back('"');
                    break;
                case '\'':
                    buf_.push_back('\'');
                    break;
                case '/':
                    buf_.push_back('/');
                    break;
                case '\\':
                    buf_.push_back('\\');
                    break;
                case 'b':
                    buf_.push_back('\b');
                    break;
                case 'f':
                    buf_.push_back('\f');
                    break;
                case 'n':
                    buf_.push_back('\n');
                    break;
                case 'r':
                    buf_.push_back('\r');
                    break;
                case 't':
                    buf_.push_back('\t');
                    break;
                case 'u': {
                    uint32_t unit;
                    if (!ReadHex4(q + 1, unit)) {
                        p_ = end_;
                        return kEnd;
                    }
                    // Leaves q on the last hex digit; the ++q after the switch steps past it.
                    q += 4;
                    uint32_t cp = unit;
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        // If the next escape is no low surrogate, q stays and that escape is
                        // decoded on its own.
                        uint32_t low;
                        // Seven counts the digit under q and the six characters of a second
                        // escape. D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                        if (end_ - q >= 7 && q[1] == '\\' && q[2] == 'u' && ReadHex4(q + 3, low) &&
                            low >= 0xDC00 && low <= 0xDFFF) {
                            cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                            q += 6;
                        } else {
                            cp = 0xFFFD;  // a lone high surrogate
                        }
                    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                        cp = 0xFFFD;  // a lone low surrogate
                    }
                    AppendUtf8(buf_, cp);
                    break;
                }
                default:
                    ThrowInvalidCharacter(q, end_);
            }
            ++q;
        }
        p_ = end_;
        return kEnd;
    }

    // Four hex digits at h; false at the end of input, an error on any other character.
    bool ReadHex4(const char* h, uint32_t& out) {
        out = 0;
        for (int k = 0; k < 4; ++k) {
            // Tested digit by digit, so a wrong character before the end throws rather than
            // counting as cut off.
            if (h + k >= end_) return false;
            char c = h[k];
            uint32_t v;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (c >= 'a' && c <= 'f')
                v = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            else
                ThrowInvalidCharacter(h + k, end_);
            out = (out << 4) | v;
        }
        return true;
    }

    Lex LexNumber() {
        const char* start = p_;
        const char* q = p_;
        bool negative = false;
        if (*q == '-') {
            negative = true;
            if (++q == end_) return Truncated();
        }
        uint64_t mantissa = 0;
        const char* digits = q;
        if (*q == '0') {
            // A leading zero stands alone; in 012 the 1 fails the follower test below.
            ++q;
        } else if (*q >= '1' && *q <= '9') {
            do {
                // Wraps past 64 bits for long integers; the uses below require at most 19 digits,
                // and 10^19 - 1 fits.
                mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
                ++q;
            } while (q < end_ && *q >= '0' && *q <= '9');
        } else {
            ThrowInvalidCharacter(q, end_);
        }
        size_t intDigits = q - digits;
        size_t allDigits = intDigits;
        int exp10 = 0;  // of the digits gathered in mantissa, while there are at most 19
        bool fraction = false;
        if (q < end_ && *q == '.') {
            fraction = true;
            if (++q == end_) return Truncated();
            if (*q < '0' || *q > '9') ThrowInvalidCharacter(q, end_);
            while (q < end_ && *q >= '0' && *q <= '9') {
                // 12.5 gives mantissa 125 and exp10 -1. Digits past the 19th are counted but not
                // gathered, which rules out the fast float path.
                if (++allDigits <= 19) {
                    mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
                    --exp10;
                }
                ++q;
            }
        }
        if (q < end_ && (*q == 'e' || *q == 'E')) {
            fraction = true;
            if (++q == end_) return Truncated();
            bool minus = *q == '-';
            if (*q == '+' || *q == '-') {
                if (++q == end_) return Truncated();
            }
            if (*q < '0' || *q > '9') ThrowInvalidCharacter(q, end_);
            int e = 0;
            while (q < end_ && *q >= '0' && *q <= '9') {
                // Stops growing so that a long exponent can't overflow int; the digits are still
                // consumed.
                if (e < 100000) e = e * 10 + (*q - '0');
                ++q;
            }
            exp10 += minus ? -e : e;
        }
        // A number must be followed by a blank, a comma, a closing bracket or brace, or the end.
        // Even with comments on, a slash directly after a digit is an error.
        if (q < end_) {
            char c = *q;
            if (!IsBlank(static_cast<unsigned char>(c)) && c != ',' && c != ']' && c != '}')
                ThrowInvalidCharacter(q, end_);
        }
        p_ = q;
        // p_ has moved, but CheckTrailing puts it back.
        if (lookahead_) return kNumber;
        hasUnsigned = false;
        if (!fraction && intDigits <= 19) {
            if (!negative) {
                // 2147483647 is an Int and 2147483648 a Long.
                if (mantissa <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                    intValue = static_cast<int32_t>(mantissa);
                    numberKind_ = kNumInt;
                    return kNumber;
                }
                if (mantissa <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                    longValue = static_cast<int64_t>(mantissa);
                    numberKind_ = kNumLong;
                    return kNumber;
                }
            } else {
                // The negative range reaches one further, so -2147483648 is still an Int.
                if (mantissa <= 2147483648ull) {
                    intValue = static_cast<int32_t>(-static_cast<int64_t>(mantissa));
                    numberKind_ = kNumInt;
                    return kNumber;
                }
                if (mantissa <= 9223372036854775808ull) {
                    // Subtracted as unsigned because 2^63 has no positive int64_t to negate; the
                    // cast then gives the minimum.
                    longValue = static_cast<int64_t>(0 - mantissa);
                    numberKind_ = kNumLong;
                    return kNumber;
                }
            }
        } else if (fraction) {
            // Exact digits and an exact power of ten: one rounding, as the full parser gives.
            if (allDigits <= 19 && mantissa <= (1u << 24) && exp10 >= -10 && exp10 <= 10) {
                // 12.5 is computed as 125 / 10 and 3e2 as 3 * 100.
                float f = static_cast<float>(mantissa);
                f = exp10 < 0 ? f / kFloatPow10[-exp10] : f * kFloatPow10[exp10];
                // Negating keeps the sign of -0.0.
                floatValue = negative ? -f : f;
                numberKind_ = kNumFloat;
                return kNumber;
            }
            // Outside the float range, as with 1e39, this fails and ReadDouble takes over.
            auto r = std::from_chars(start, q, floatValue);
            if (r.ec == std::errc()) {
                numberKind_ = kNumFloat;
                return kNumber;
            }
        }
        // Nineteen digits may pass the int64_t maximum and twenty may still fit:
        // 18446744073709551615 is kept exactly, 18446744073709551616 is not.
        if (!fraction && !negative && intDigits <= 20) {
            uint64_t exact = 0;
            bool fits = true;
            for (const char* d = digits; d < q && fits; ++d)
                fits = !__builtin_mul_overflow(exact, 10u, &exact) &&
                       !__builtin_add_overflow(exact, static_cast<unsigned>(*d - '0'), &exact);
            if (fits) {
                hasUnsigned = true;
                unsignedValue = exact;
            }
        }
        ReadDouble(start, q, negative);
        return kNumber;
    }

    // Magnitudes outside the float range, and integers outside the 64-bit range.
    void ReadDouble(const char* start, const char* stop, bool negative) {
        numberKind_ = kNumDouble;
        auto r = std::from_chars(start, stop, doubleValue);
        if (r.ec == std::errc()) return;
        // Out of range: overflow when the decimal exponent is positive, else underflow.
        long exponent = 0;
        const char* e = start;
        while (e < stop && *e != 'e' && *e != 'E') ++e;
        // from_chars accepts no plus sign, so it is stepped over.
        if (e < stop) std::from_chars(e + 1 + (e[1] == '+'), stop, exponent);
        const char* digit = start + negative;
        long intDigits = 0;
        while (digit < stop && *digit >= '0' && *digit <= '9') ++digit, ++intDigits;
        // A rough size is enough, as the value is known to be out of range: 1e400 gives 401 and
        // becomes infinity, 1e-400 gives -399 and becomes 0.
        bool overflow = exponent + intDigits > 0;
        double magnitude = overflow ? std::numeric_limits<double>::infinity() : 0.0;
        doubleValue = negative ? -magnitude : magnitude;
    }

    // Moving to the end makes later calls find the end as well.
    Lex Truncated() {
        p_ = end_;
        return kEnd;
    }

    const char* p_ = nullptr;
    const char* end_ = nullptr;
    State state_ = kTop;
    NumberKind numberKind_ = kNumInt;
    // Set only while CheckTrailing runs.
    bool lookahead_ = false;
    std::vector<uint8_t> stack_;  // 1 for an object
    std::string buf_;
};

}  // namespace kitbase::json::detail
