#pragma once
// Text layout: rich-text spans, line breaking inside a rect and the placement of each styled
// run, measured with the text's Font in reference pixels (deterministic, headless included).
//
// Rich text (when on): <size=N>...</size> and <color=#rrggbb>...</color> (or #rrggbbaa), nested;
// any other '<' is literal text. Lines break at '\n', and when wrapping, between words and
// around CJK characters; a word wider than the rect breaks between characters. Ellipsis (off
// by default) ends a cut line with "…": a line wider than the rect when not wrapping, or the
// last line that fits the rect's height.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;
class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyleSpan {
    std::string text;
    int size = 0;
    Color color;
    bool hasColor = false;  // a <color> tag set it; else the Text's colour applies
};

// One piece of a line in one style, drawn as one texture.
struct TextRun {
    std::string text;
    int size = 0;
    Color color;
    bool hasColor = false;
    Rect rect;  // in the node's own space: (x, y) bottom-left, width x line height of its size
    int line = 0;
    std::shared_ptr<Texture> texture;  // filled in when first drawn with pixels
};

struct TextLayoutSettings {
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool ellipsis = false;
    float lineSpacing = 1.0f;
    bool richText = true;
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::string plain;  // the text without tags
    int lineCount = 0;
    Vec2 size;               // widest line x total height
    bool truncated = false;  // ellipsis cut something
};

// The styled spans of a text (tags applied); plain text only when richText is false.
std::vector<TextStyleSpan> ParseRichText(std::string_view text, int baseSize, bool richText);

// Lays `text` out inside `rect` (the node's own rect).
void LayoutText(std::string_view text, Font& font, const TextLayoutSettings& settings,
                const Rect& rect, TextLayout& out);

}  // namespace engine
