/*
 * Chooses a font, lays the text out and draws it run by run. One static table, shared by all
 * labels, holds the language, its fonts and a version number. Changing the language or a font
 * raises the version, and Layout compares it to learn that a label's cached layout is out of date.
 * Populate starts from Layout and fetches run textures only when the renderer draws pixels.
 */
#include "engine/ui/Text.h"

#include <map>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/detail/TextCache.h"

namespace engine {
namespace {

constexpr const char* kLatinRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kLatinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct LanguageFonts {
    std::string language = "en";
    std::map<std::string, std::shared_ptr<Font>> fonts;  // set or loaded so far
    uint64_t version = 1;                                // bumps when a choice changes
};

LanguageFonts& Fonts() {
    // Built on first use, so it does not depend on the initialization order of other statics.
    static LanguageFonts fonts;
    return fonts;
}

bool IsChinese(const std::string& language) {
    return language == "zh" || language == "zht";
}

std::shared_ptr<Font> LoadDefault(const std::string& language) {
    std::shared_ptr<Font> font;
    if (IsChinese(language)) {
        font = Font::FromFile(kCjk);
    } else {
        font = Font::FromFile(kLatinRegular);
        if (font) font->SetBoldFace(Font::FromFile(kLatinBold));
    }
    // A system font that does not load leaves the built-in fallback in its place.
    return font ? font : Font::Fallback();
}

}  // namespace

void Text::SetLanguage(std::string language) {
    auto& f = Fonts();
    // Returning before the version is raised spares every label a needless new layout.
    if (f.language == language) return;
    f.language = std::move(language);
    ++f.version;
}

const std::string& Text::Language() {
    return Fonts().language;
}

void Text::SetLanguageFont(std::string language, std::shared_ptr<Font> regular,
                           std::shared_ptr<Font> boldFace) {
    // The bold face is attached to the regular Font object itself, so other users of that object
    // get it too.
    if (regular && boldFace) regular->SetBoldFace(std::move(boldFace));
    auto& f = Fonts();
    // A null regular leaves an empty entry, which LanguageFont treats as unset, so passing null
    // brings back the default.
    f.fonts[std::move(language)] = std::move(regular);
    ++f.version;
}

std::shared_ptr<Font> Text::LanguageFont(const std::string& language) {
    auto& f = Fonts();
    const std::string key = IsChinese(language) ? language : (language.empty() ? "en" : language);
    auto it = f.fonts.find(key);
    if (it != f.fonts.end() && it->second) return it->second;
    // Languages without a font of their own share the default Latin or CJK face.
    const std::string base = IsChinese(key) ? "zh" : "en";
    // The base entry may itself have been replaced: "zht" without its own font uses whatever is
    // set for "zh", and "fr" whatever is set for "en".
    auto baseIt = f.fonts.find(base);
    if (baseIt == f.fonts.end() || !baseIt->second) {
        // Loaded on first need and kept. The version stays as it is, since this fills an empty
        // entry and replaces no choice.
        f.fonts[base] = LoadDefault(base);
        baseIt = f.fonts.find(base);
    }
    return baseIt->second;
}

void Text::ResetLanguageFonts() {
    auto& f = Fonts();
    f.fonts.clear();
    f.language = "en";
    // Raised, not reset, so that no layout made before the reset can match by version.
    ++f.version;
}

bool Text::SetFontPath(std::string_view path) {
    auto loaded = Resources::Load<Font>(path, AssetType::Font);
    if (!loaded) {
        Log::Warning("[Text] no font at " + std::string(path));
        return false;
    }
    // Needs no version change, because Layout compares the font pointer as well.
    font = std::move(loaded);
    return true;
}

std::shared_ptr<Font> Text::EffectiveFont() const {
    return font ? font : LanguageFont(Fonts().language);
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    s.fontSize = fontSize;
    s.bold = bold;
    s.alignment = alignment;
    s.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    s.ellipsis = ellipsis;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    return s;
}

// The returned reference is to the label's own cache, so a later call may change what it refers
// to.
const TextLayout& Text::Layout() const {
    const Rect rect = node() ? node()->GetRect() : Rect{};
    const TextLayoutSettings settings = Settings();
    // Holding the shared pointer keeps the font alive throughout the layout.
    const std::shared_ptr<Font> f = EffectiveFont();
    Snapshot& snap = snapshot_;
    // The fields are public and can be assigned without a setter, so each input is compared with
    // the last layout's. A setting added to TextLayoutSettings has to be compared here too, or
    // changing it would keep the old layout. Colour and grey are left out because Populate applies
    // them when drawing.
    const bool same =
        snap.valid && snap.text == text && snap.font == f.get() &&
        snap.fontsVersion == Fonts().version && snap.rect == rect &&
        snap.settings.fontSize == settings.fontSize && snap.settings.bold == settings.bold &&
        snap.settings.alignment == settings.alignment && snap.settings.wrap == settings.wrap &&
        snap.settings.ellipsis == settings.ellipsis &&
        snap.settings.lineSpacing == settings.lineSpacing &&
        snap.settings.richText == settings.richText;
    if (same) return layout_;
    LayoutText(text, *f, settings, rect, layout_);
    snap.text = text;
    snap.font = f.get();
    snap.fontsVersion = Fonts().version;
    snap.settings = settings;
    snap.rect = rect;
    snap.valid = true;
    return layout_;
}

void Text::Populate(DrawContext& ctx) {
    const TextLayout& layout = Layout();
    const bool pixels = ctx.renderer().DrawsPixels();
    // A renderer that draws no pixels needs neither font nor textures; it gets an untextured quad
    // over each run's rect.
    std::shared_ptr<Font> f = pixels ? EffectiveFont() : nullptr;
    const Color drawn = DrawColor();
    Color base = grey ? Color{0.5f, 0.5f, 0.5f, drawn.a} : drawn;
    for (const TextRun& constRun : layout.runs) {
        // The runs live in the mutable layout_, so writing through the cast is allowed. Keeping
        // the texture in the run saves the cache lookup on later frames.
        auto& run = const_cast<TextRun&>(constRun);
        if (pixels && !run.texture && !run.text.empty())
            run.texture = TextCache::Get(*f, run.size, bold, run.text);
        // A run with its own colour keeps it even when the label is grey; only the alphas
        // multiply, so 0.5 in a label at 0.5 draws at 0.25.
        Color c = run.hasColor ? run.color.WithAlpha(run.color.a * base.a) : base;
        if (pixels) {
            if (!run.texture) continue;
            // The texture keeps its own size and hangs from the run's top edge instead of
            // stretching: a run at y 10 with height 48 has its top at 58, so a texture 40 high
            // starts at 18.
            const float top = run.rect.y + run.rect.height;
            const float w = static_cast<float>(run.texture->Width());
            const float h = static_cast<float>(run.texture->Height());
            ctx.Quad(run.texture.get(), {0, 0, 1, 1}, {run.rect.x, top - h, w, h}, c);
        } else {
            ctx.Quad(nullptr, {0, 0, 1, 1}, run.rect, c);
        }
    }
}

void Text::DescribeFields(engine::FieldTable<Text>& f) {
    f.Inherit(&Graphic::DescribeFields);
    f.String("text", &Text::text);
    f.Int("fontSize", &Text::fontSize);
    f.Bool("bold", &Text::bold);
    // Templates use these names, so renaming one breaks the templates that contain it. The font is
    // not in this table; SetFontPath or the field sets it.
    f.Enum("alignment", &Text::alignment,
           {{"UpperLeft", TextAnchor::UpperLeft},
            {"UpperCenter", TextAnchor::UpperCenter},
            {"UpperRight", TextAnchor::UpperRight},
            {"MiddleLeft", TextAnchor::MiddleLeft},
            {"MiddleCenter", TextAnchor::MiddleCenter},
            {"MiddleRight", TextAnchor::MiddleRight},
            {"LowerLeft", TextAnchor::LowerLeft},
            {"LowerCenter", TextAnchor::LowerCenter},
            {"LowerRight", TextAnchor::LowerRight}});
    f.Enum("horizontalOverflow", &Text::horizontalOverflow,
           {{"Wrap", Text::HorizontalOverflow::Wrap},
            {"Overflow", Text::HorizontalOverflow::Overflow}});
    f.Bool("ellipsis", &Text::ellipsis);
    f.Float("lineSpacing", &Text::lineSpacing);
    f.Bool("richText", &Text::richText);
}

}  // namespace engine
