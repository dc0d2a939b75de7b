/*
 * Expands numbered placeholders in a text with string arguments, in a single pass from left to
 * right. Braces decide each step: doubled ones become one, a well-formed placeholder becomes its
 * padded argument, and what cannot be resolved is copied unchanged. Argument text is appended and
 * not scanned again, so braces inside an argument stay as they are.
 */
#include "framework/localization/CompositeFormat.h"

#include <charconv>

#include "engine/core/Log.h"

namespace kitbase::localization {
namespace {

// Characters of UTF-8 text (lead bytes), for padding.
size_t CharCount(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Allows spaces around the number but nothing else: from_chars must consume all that is left, so
// "5x", "+5" and an empty text fail, as does a value too large for long.
bool ParseInt(std::string_view text, long& out) {
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    size_t end = text.size();
    while (end > start && text[end - 1] == ' ') --end;
    text = text.substr(start, end - start);
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    // Limits the log to one warning per call, however many faults the text has.
    bool complained = false;
    auto complain = [&](std::string_view what) {
        if (complained) return;
        complained = true;
        engine::Log::Warning("[Localization] " + std::string(what) + " in a text; kept as written");
    };
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                complain("a lone '}'");
                out += '}';
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        const size_t nextOpen = format.find('{', i + 1);
        // Another '{' before the next '}' means that this one opens nothing. Just this one
        // character is copied, so in "{a {0}" the later placeholder is still filled.
        if (close == std::string_view::npos ||
            (nextOpen != std::string_view::npos && nextOpen < close)) {
            complain("a lone '{'");
            out += '{';
            ++i;
            continue;
        }
        std::string_view inside = format.substr(i + 1, close - i - 1);
        const std::string_view placeholder = format.substr(i, close - i + 1);
        const size_t colon = inside.find(':');
        if (colon != std::string_view::npos) inside = inside.substr(0, colon);  // format part
        const size_t comma = inside.find(',');
        long index = -1;
        long width = 0;
        const bool indexOk = ParseInt(inside.substr(0, comma), index) && index >= 0;
        // The npos test has to come first: npos + 1 wraps to 0, and the index would then be parsed
        // as the width. The limit of 999 either way bounds the padding a text can ask for.
        const bool widthOk =
            comma == std::string_view::npos ||
            (ParseInt(inside.substr(comma + 1), width) && width > -1000 && width < 1000);
        if (!indexOk || !widthOk || static_cast<size_t>(index) >= args.size()) {
            complain(indexOk && widthOk ? "a placeholder without its argument"
                                        : "a malformed placeholder");
            out += placeholder;
            i = close + 1;
            continue;
        }
        const std::string& arg = args[static_cast<size_t>(index)];
        const size_t length = CharCount(arg);
        // The width counts characters, not bytes: "{0,5}" with "é" gets 4 spaces although "é"
        // takes two bytes. An argument longer than the width is not cut.
        const size_t pad = static_cast<size_t>(width < 0 ? -width : width) > length
                               ? static_cast<size_t>(width < 0 ? -width : width) - length
                               : 0;
        if (width > 0) out.append(pad, ' ');
        out += arg;
        if (width < 0) out.append(pad, ' ');
        i = close + 1;
    }
    return out;
}

}  // namespace kitbase::localization
