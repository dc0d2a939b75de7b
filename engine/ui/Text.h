#pragma once
// Text: a label drawn with SDL2_ttf over its node's rect (TextLayout.h for wrapping, alignment
// and rich text). The font is `font` when set, else the current language's font: DejaVu Sans
// (regular and bold) for "en" and other languages, WenQuanYi Micro Hei for "zh" and "zht";
// SetLanguageFont replaces one. Layout is redone only when the text, a setting, the font or
// the rect size changes, and run textures come from the TextCache, so a static text costs
// nothing per frame.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/FieldTableFwd.h"
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/TextLayout.h"

namespace engine {

class Text : public Graphic, public ITextTarget {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Text>& f);
    enum class HorizontalOverflow { Wrap, Overflow };

    std::string text;
    std::shared_ptr<Font> font;  // null: the current language's font
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    bool ellipsis = false;
    float lineSpacing = 1.0f;
    bool richText = true;

    void SetText(const std::string& value) override { text = value; }
    const std::string& GetText() const override { return text; }
    // By asset path of a .ttf / .ttc; false (font unchanged) when it does not load.
    bool SetFontPath(std::string_view path);
    // The font in use: `font`, or the language font.
    std::shared_ptr<Font> EffectiveFont() const;

    // Up-to-date layout in the node's own space; size is the text's preferred size.
    const TextLayout& Layout() const;
    Vec2 PreferredSize() const { return Layout().size; }

    DrawKind Kind() const override { return DrawKind::Text; }
    std::string_view Label() const override { return Layout().plain; }
    void Populate(DrawContext& context) override;

    // --- Language fonts (shared by every Text) ---
    static void SetLanguage(std::string language);  // "en", "zh", "zht", ...
    static const std::string& Language();
    static void SetLanguageFont(std::string language, std::shared_ptr<Font> regular,
                                std::shared_ptr<Font> boldFace = nullptr);
    static std::shared_ptr<Font> LanguageFont(const std::string& language);
    static void ResetLanguageFonts();  // back to the system defaults, language "en"

  private:
    struct Snapshot {
        std::string text;
        const Font* font = nullptr;
        uint64_t fontsVersion = 0;
        TextLayoutSettings settings;
        Rect rect;
        bool valid = false;
    };
    TextLayoutSettings Settings() const;

    mutable Snapshot snapshot_;
    mutable TextLayout layout_;
};

}  // namespace engine
