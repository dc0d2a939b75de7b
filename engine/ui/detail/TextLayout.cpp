/*
 * Turns a marked-up string into placed runs in stages: ParseRichText makes styled spans,
 * SplitPieces cuts them into words, spaces and line ends, a greedy loop fills lines, an optional
 * step cuts them with an ellipsis, and the last loop places each run. Pieces and line runs name
 * their span by index, and pieces also view its text, so the span vector must not change until
 * LayoutText ends. Widths are measured again from the text after every edit. y grows upward, so
 * lines start at the block's top and step down by subtraction.
 */
#include "engine/ui/detail/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …
// Added to the width and height limits so a fraction of a pixel never wraps or cuts a text: a rect
// 99.6 wide gives a limit of 100.1, and a 100-pixel word still fits.
constexpr float kFitSlack = 0.5f;                       // measured widths are whole pixels

// Each quote is stripped on its own, so an unpaired one is accepted too. `out` is written only on
// success, and alpha stays 255 when just six digits are given.
bool ParseHexColor(std::string_view v, Color& out) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v.remove_prefix(1);
    if (!v.empty() && (v.back() == '"' || v.back() == '\'')) v.remove_suffix(1);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
    int c[4] = {0, 0, 0, 255};
    // Each step reads one digit pair after the '#': "#ff8000" has size 7, so i = 0, 2, 4 gives
    // 255, 128, 0.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        auto r = std::from_chars(v.data() + 1 + i, v.data() + 3 + i, c[i / 2], 16);
        // from_chars stops quietly at the first bad character, so "1g" would pass as 1 without the
        // pointer check.
        if (r.ec != std::errc() || r.ptr != v.data() + 3 + i) return false;
    }
    out = Color::FromBytes(c[0], c[1], c[2], c[3]);
    return true;
}

// The whole value must be a number from 1 to 512, so "24px" fails on the pointer check. `out` may
// already be overwritten when this returns false; use it only on true.
bool ParseSize(std::string_view v, int& out) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v.remove_prefix(1);
    if (!v.empty() && (v.back() == '"' || v.back() == '\'')) v.remove_suffix(1);
    auto r = std::from_chars(v.data(), v.data() + v.size(), out);
    return r.ec == std::errc() && r.ptr == v.data() + v.size() && out > 0 && out <= 512;
}

// Length of the UTF-8 sequence starting with byte c (1 for stray bytes).
size_t CharLength(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

// Needs i inside `s`. A sequence cut off by the end of the text yields its first byte, so nothing
// past the view is read. Example: E4 B8 AD gives 0x4000 | 0xE00 | 0x2D = 0x4E2D.
uint32_t DecodeAt(std::string_view s, size_t i, size_t len) {
    const auto b = [&](size_t k) {
        return static_cast<uint32_t>(static_cast<unsigned char>(s[k]));
    };
    if (len == 1 || i + len > s.size()) return b(i);
    if (len == 2) return ((b(i) & 0x1F) << 6) | (b(i + 1) & 0x3F);
    if (len == 3) return ((b(i) & 0x0F) << 12) | ((b(i + 1) & 0x3F) << 6) | (b(i + 2) & 0x3F);
    return ((b(i) & 0x07) << 18) | ((b(i + 1) & 0x3F) << 12) | ((b(i + 2) & 0x3F) << 6) |
           (b(i + 3) & 0x3F);
}

// CJK scripts, kana, fullwidth forms: a line may break before and after each.
bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

struct Piece {
    size_t span;
    std::string_view text;
    bool space = false;
    bool newline = false;
};

// Pieces never cross a span, so a word with a style change inside becomes two pieces and may wrap
// at the tag. "ab 中c" gives "ab", " ", "中" and "c".
void SplitPieces(const std::vector<TextStyleSpan>& spans, std::vector<Piece>& out) {
    for (size_t si = 0; si < spans.size(); ++si) {
        std::string_view t = spans[si].text;
        size_t i = 0;
        while (i < t.size()) {
            const char c = t[i];
            // CR LF (the dictionaries' line break), a lone CR and LF each end a line.
            if (c == '\n' || c == '\r') {
                const size_t n = c == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
                out.push_back({si, t.substr(i, n), false, true});
                i += n;
                continue;
            }
            if (c == ' ' || c == '\t') {
                size_t j = i;
                while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
                out.push_back({si, t.substr(i, j - i), true, false});
                i = j;
                continue;
            }
            size_t j = i;
            while (j < t.size() && t[j] != ' ' && t[j] != '\t' && t[j] != '\n' && t[j] != '\r') {
                const size_t len = CharLength(static_cast<unsigned char>(t[j]));
                if (BreaksAnywhere(DecodeAt(t, j, len))) {
                    // At the start of a piece the character is taken whole, otherwise the word
                    // ends before it and it opens the next piece. Without this step the piece
                    // would be empty and the outer loop would never advance.
                    if (j == i) j += len;  // the character alone
                    break;
                }
                j += len;
            }
            // A broken sequence at the end can push j past the text, hence the clamp.
            out.push_back({si, t.substr(i, std::min(j, t.size()) - i), false, false});
            i = std::min(j, t.size());
        }
    }
}

// Owns a copy of its text, so trimming and the ellipsis can edit it without touching the spans.
struct LineRun {
    size_t span;
    std::string text;
};

struct Line {
    std::vector<LineRun> runs;
    bool ellipsis = false;
};

// Neighbouring pieces of one span merge into one run, which is then measured and placed as a
// whole.
void AppendToLine(Line& line, size_t span, std::string_view text) {
    if (!line.runs.empty() && line.runs.back().span == span)
        line.runs.back().text.append(text);
    else
        line.runs.push_back({span, std::string(text)});
}

// Works back across runs, dropping those that become empty. A line of nothing but spaces ends with
// no runs and takes its height from the base font size.
void TrimTrailingSpaces(Line& line) {
    while (!line.runs.empty()) {
        std::string& t = line.runs.back().text;
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
        if (!t.empty()) return;
        line.runs.pop_back();
    }
}

// Steps back over UTF-8 continuation bytes to the lead byte, so no half character is left behind.
void PopLastChar(std::string& s) {
    if (s.empty()) return;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

}  // namespace

std::vector<TextStyleSpan> ParseRichText(std::string_view text, int baseSize, bool richText) {
    std::vector<TextStyleSpan> spans;
    // Size and colour have separate stacks, so the two kinds of tag may overlap without nesting
    // properly. An empty stack means the base size or no colour of its own.
    std::vector<int> sizes;
    std::vector<Color> colors;
    // Called only when a character is about to be added, so tags with no text between them open no
    // span, and text returning to the previous style continues the same span.
    auto current = [&]() -> TextStyleSpan& {
        const int size = sizes.empty() ? baseSize : sizes.back();
        const bool hasColor = !colors.empty();
        const Color color = hasColor ? colors.back() : Color::White();
        if (spans.empty() || spans.back().size != size || spans.back().hasColor != hasColor ||
            (hasColor && !(spans.back().color == color)))
            spans.push_back({"", size, color, hasColor});
        return spans.back();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                int size = 0;
                Color color;
                bool handled = true;
                if (tag.starts_with("size=") && ParseSize(tag.substr(5), size))
                    sizes.push_back(size);
                else if (tag == "/size" && !sizes.empty())
                    sizes.pop_back();
                else if (tag.starts_with("color=") && ParseHexColor(tag.substr(6), color))
                    colors.push_back(color);
                else if (tag == "/color" && !colors.empty())
                    colors.pop_back();
                else
                    handled = false;
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After an unknown tag only the '<' is taken as text and scanning goes on right behind it.
        // In "a < b <size=20>x" the first '<' pairs with the far '>' and fails, yet the real tag
        // is still found later.
        current().text.push_back(text[i]);
        ++i;
    }
    std::erase_if(spans, [](const TextStyleSpan& s) { return s.text.empty(); });
    return spans;
}

// Resets `out` first, so it can be reused; old runs and their textures go. An empty text still
// counts as one line, with the base font's height and no runs.
void LayoutText(std::string_view text, Font& font, const TextLayoutSettings& s, const Rect& rect,
                TextLayout& out) {
    out.runs.clear();
    out.plain.clear();
    out.lineCount = 0;
    out.size = {};
    out.truncated = false;

    const std::vector<TextStyleSpan> spans = ParseRichText(text, s.fontSize, s.richText);
    for (const auto& span : spans) out.plain += span.text;
    std::vector<Piece> pieces;
    SplitPieces(spans, pieces);

    const float maxWidth = std::max(0.0f, rect.width) + kFitSlack;
    auto measure = [&](std::string_view t, size_t span) {
        return font.Measure(t, spans[span].size, s.bold).x;
    };
    auto lineWidth = [&](const Line& line) {
        float w = 0;
        for (const auto& r : line.runs) w += measure(r.text, r.span);
        return w;
    };

    // Greedy line filling.
    std::vector<Line> lines(1);
    // Width used on the current line, including trailing spaces that are trimmed only later.
    float x = 0;
    bool wrappedStart = false;  // the current line began at a wrap: leading spaces drop
    for (const Piece& p : pieces) {
        if (p.newline) {
            lines.emplace_back();
            x = 0;
            wrappedStart = false;
            continue;
        }
        Line* line = &lines.back();
        // Spaces at the start of the text or after a newline are kept as indentation.
        if (p.space && line->runs.empty() && wrappedStart) continue;
        const float w = measure(p.text, p.span);
        // Spaces never start a new line themselves; they hang over the edge and are trimmed. With
        // a limit of 100.5, "hello" at 60 and a space at 10 make x 70, so a 60-wide "world" wraps.
        // Testing x > 0 avoids a blank line before a word that is too wide anyway.
        if (s.wrap && !p.space && x + w > maxWidth && x > 0) {
            TrimTrailingSpaces(*line);
            lines.emplace_back();
            line = &lines.back();
            x = 0;
            wrappedStart = true;
        }
        // x is 0 here, since anything already on the line forced a break above.
        if (s.wrap && !p.space && w > maxWidth) {
            // A word longer than the line: as many characters per line as fit (at least one).
            size_t i = 0;
            while (i < p.text.size()) {
                // The first character is taken without measuring, which guarantees progress in a
                // rect narrower than one glyph.
                size_t j = i + CharLength(static_cast<unsigned char>(p.text[i]));
                while (j < p.text.size()) {
                    const size_t k = j + CharLength(static_cast<unsigned char>(p.text[j]));
                    if (x + measure(p.text.substr(i, k - i), p.span) > maxWidth) break;
                    j = k;
                }
                j = std::min(j, p.text.size());
                AppendToLine(*line, p.span, p.text.substr(i, j - i));
                x += measure(p.text.substr(i, j - i), p.span);
                i = j;
                // The tail gets no break after it, so x keeps its width and the next words
                // continue on its line.
                if (i < p.text.size()) {
                    lines.emplace_back();
                    line = &lines.back();
                    x = 0;
                    wrappedStart = true;
                }
            }
            continue;
        }
        AppendToLine(*line, p.span, p.text);
        x += w;
    }
    for (Line& line : lines) TrimTrailingSpaces(line);

    // Line metrics.
    struct Metrics {
        float height, ascent;
    };
    // The tallest run decides. Line spacing scales the height but not the ascent, so extra space
    // goes below the text.
    auto metricsOf = [&](const Line& line) {
        float skip = 0, ascent = 0;
        if (line.runs.empty()) {
            skip = static_cast<float>(font.LineSkip(s.fontSize, s.bold));
            ascent = static_cast<float>(font.Ascent(s.fontSize, s.bold));
        }
        for (const auto& r : line.runs) {
            skip = std::max(skip, static_cast<float>(font.LineSkip(spans[r.span].size, s.bold)));
            ascent = std::max(ascent, static_cast<float>(font.Ascent(spans[r.span].size, s.bold)));
        }
        return Metrics{skip * s.lineSpacing, ascent};
    };

    // Ellipsis: lines below the rect go, the last kept one is cut; wide lines are cut.
    if (s.ellipsis) {
        float total = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            total += metricsOf(lines[i]).height;
            // The first line stays even when it is too tall. With 40-high lines in a rect of 100
            // the totals run 40, 80, 120, so the third line goes and the second gets the dots.
            if (total > rect.height + kFitSlack && i > 0) {
                lines.resize(i);
                lines.back().ellipsis = true;
                break;
            }
        }
        if (!s.wrap)
            for (Line& line : lines)
                if (lineWidth(line) > maxWidth) line.ellipsis = true;
        for (Line& line : lines) {
            if (!line.ellipsis || line.runs.empty()) continue;
            out.truncated = true;
            // Measures the line as it would look with the dots, which take the last run's style.
            auto withDots = [&] {
                Line probe = line;
                probe.runs.back().text.append(kEllipsis);
                return lineWidth(probe);
            };
            // When a run is used up, the dots move to the run before it and are measured in that
            // style from then on.
            while (!line.runs.empty() && withDots() > maxWidth) {
                PopLastChar(line.runs.back().text);
                if (line.runs.back().text.empty()) line.runs.pop_back();
            }
            TrimTrailingSpaces(line);
            // Nothing fitted beside the dots, so they stand alone in the first span's style; a
            // span exists because the line had runs.
            if (line.runs.empty()) line.runs.push_back({0, ""});
            line.runs.back().text.append(kEllipsis);
        }
    }

    // Placement.
    float blockHeight = 0, blockWidth = 0;
    // Taken after the cuts, which can remove the tallest run or narrow a line.
    std::vector<Metrics> metrics;
    std::vector<float> widths;
    for (const Line& line : lines) {
        metrics.push_back(metricsOf(line));
        widths.push_back(lineWidth(line));
        blockHeight += metrics.back().height;
        blockWidth = std::max(blockWidth, widths.back());
    }
    const int a = static_cast<int>(s.alignment);
    // Relies on TextAnchor listing its values in rows of three: LowerCenter is 7, so column 1 and
    // row 2.
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // For a rect at y 0, 100 high, and a block of 60, the top is 100, 80 or 60. A block taller
    // than the rect spills below, on both sides or above, by row.
    float top = row == 0   ? rect.y + rect.height
                : row == 1 ? rect.y + rect.height * 0.5f + blockHeight * 0.5f
                           : rect.y + blockHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        const float w = widths[li];
        float cx = column == 0   ? rect.x
                   : column == 1 ? rect.x + (rect.width - w) * 0.5f
                                 : rect.x + rect.width - w;
        cx = std::round(cx);
        // One baseline for the whole line, from its largest ascent, so runs of different sizes
        // stand level.
        const float baseline = std::round(top - metrics[li].ascent);
        for (const auto& r : lines[li].runs) {
            const TextStyleSpan& span = spans[r.span];
            const int size = span.size;
            const float rw = measure(r.text, r.span);
            const float ascent = static_cast<float>(font.Ascent(size, s.bold));
            const float h = static_cast<float>(font.LineSkip(size, s.bold));
            TextRun run;
            run.text = r.text;
            run.size = size;
            run.color = span.color;
            run.hasColor = span.hasColor;
            // The run's top lies its own ascent above the baseline and its height reaches down
            // from there: baseline 50, ascent 30 and height 40 give y 40.
            run.rect = {cx, baseline + ascent - h, rw, h};
            run.line = static_cast<int>(li);
            out.runs.push_back(std::move(run));
            cx += rw;
        }
        top -= metrics[li].height;
    }
    out.lineCount = static_cast<int>(lines.size());
    out.size = {blockWidth, blockHeight};
}

}  // namespace engine
