// Text layout with the real fonts: wrapping, alignment, rich-text tags, ellipsis, language
// fonts, and what the recorder reports.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Font.h"
#include "engine/render/detail/TextCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/TextLayout.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace engine;

// Expected widths and heights are measured from the labels' own font at size 40 instead of being
// written as numbers. A different size in Label has to be carried into the Measure, LineSkip and
// Ascent calls of the tests as well.
class TextTest : public ui_test::UiScene {
  protected:
    // The box sits at the middle of the 1080x1920 canvas, but the rects in a layout are relative
    // to the label's own pivot, so this position does not show up in them. Tests may change more
    // fields on the returned label, and the next Layout() call has to reflect them.
    Text* Label(const std::string& text, Vec2 size, TextAnchor anchor = TextAnchor::UpperLeft) {
        auto* t = Box("Label", {540, 960}, size)->AddComponent<Text>();
        t->text = text;
        t->fontSize = 40;
        t->alignment = anchor;
        return t;
    }
    static std::shared_ptr<Font> Latin() { return Text::LanguageFont("en"); }
};

TEST_F(TextTest, TheSystemFontsAreUsed) {
    ASSERT_TRUE(Latin()->CanRender()) << "DejaVu Sans is missing";
    ASSERT_TRUE(Text::LanguageFont("zh")->CanRender()) << "WenQuanYi Micro Hei is missing";
    // Pointers are compared, not contents: "zht" must hand out the very Font object of "zh", and
    // "fr" the one of "en".
    EXPECT_NE(Latin().get(), Text::LanguageFont("zh").get());
    EXPECT_EQ(Text::LanguageFont("zht").get(), Text::LanguageFont("zh").get());
    EXPECT_EQ(Text::LanguageFont("fr").get(), Latin().get());
    // Bold is the real bold face: wider than the regular one.
    EXPECT_GT(Latin()->Measure("Tilestack", 40, true).x, Latin()->Measure("Tilestack", 40).x);
}

TEST_F(TextTest, WrapsInsideTheRectAtWordsAndCjkCharacters) {
    const float word = Latin()->Measure("word", 40).x;
    const float space = Latin()->Measure(" ", 40).x;
    // Room for two words and a space, not three.
    Text* t = Label("word word word word word", {word * 2 + space + 4, 600});
    // Five words at two per line give lines of 2, 2 and 1. The space at a break belongs to neither
    // line, so the first run is "word word" with nothing trailing.
    const TextLayout& layout = t->Layout();
    EXPECT_EQ(layout.lineCount, 3);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].text, "word word");
    EXPECT_EQ(layout.runs[2].text, "word");
    EXPECT_LE(layout.size.x, word * 2 + space + 4);
    const float skip = static_cast<float>(Latin()->LineSkip(40));
    EXPECT_FLOAT_EQ(layout.size.y, 3 * skip);
    // Lines go down by one line skip each.
    EXPECT_FLOAT_EQ(layout.runs[0].rect.y - layout.runs[1].rect.y, skip);

    // The field is assigned directly, so Layout() itself has to notice the change. The `layout`
    // reference above is not read again after this point.
    t->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    EXPECT_EQ(t->Layout().lineCount, 1);

    // Chinese breaks between characters; a long word breaks inside itself.
    Text* zh = Label("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", {90, 600});  // 你好世界
    // At size 40 a Chinese character is about 40 wide: two fit into 90 and a third does not, so
    // four characters make two lines without a space to break at.
    zh->font = Text::LanguageFont("zh");
    EXPECT_EQ(zh->Layout().lineCount, 2);
    Text* longWord = Label("abcdefghijklmnopqrstuvwxyz", {word, 600});
    EXPECT_GE(longWord->Layout().lineCount, 4);
    for (const TextRun& run : longWord->Layout().runs)
        EXPECT_LE(run.rect.width, word + 0.5f) << run.text;
    // Breaks inside a word only split it into runs; the plain text gains no separator.
    EXPECT_EQ(longWord->Layout().plain, "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(TextTest, NineAnchorsPlaceTheBlock) {
    const Vec2 size{600, 400};  // rect -300..300 x -200..200 around the pivot
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0 left/top, 1 centre, 2 right/bottom
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},    {TextAnchor::UpperCenter, 1, 0},
        {TextAnchor::UpperRight, 2, 0},   {TextAnchor::MiddleLeft, 0, 1},
        {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},    {TextAnchor::LowerCenter, 1, 2},
        {TextAnchor::LowerRight, 2, 2},
    };
    // The word's width and the height of one line are all that is needed to work out the nine
    // positions.
    const float w = Latin()->Measure("Play", 40).x;
    const float h = static_cast<float>(Latin()->LineSkip(40));
    for (const Case& c : cases) {
        Text* t = Label("Play", size, c.anchor);
        ASSERT_EQ(t->Layout().runs.size(), 1u);
        const Rect r = t->Layout().runs[0].rect;
        // With y pointing up, UpperLeft expects the left edge at -300 and the top at 200, while
        // LowerRight expects 300 - w and -200 + h. The checks allow one unit of rounding.
        const float left = c.column == 0 ? -300 : c.column == 1 ? -w / 2 : 300 - w;
        const float top = c.row == 0 ? 200 : c.row == 1 ? h / 2 : -200 + h;
        EXPECT_NEAR(r.x, left, 1.0f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.y + r.height, top, 1.0f) << static_cast<int>(c.anchor);
        // One label exists at a time; `t` dangles from here until the next case makes a new one.
        DestroyImmediate(t->node());
    }
}

TEST_F(TextTest, SizeAndColorTagsMakeStyledRuns) {
    Text* t = Label("Level <size=80>12</size> <color=#ff8000>done</color>", {1000, 400});
    t->color = Color(1, 1, 1, 0.5f);
    const TextLayout& layout = t->Layout();
    EXPECT_EQ(layout.plain, "Level 12 done");
    // The single space between the two tags is a run of its own in the base style, which is why
    // "done" is at index 3 and not 2.
    ASSERT_EQ(layout.runs.size(), 4u);
    EXPECT_EQ(layout.runs[0].text, "Level ");
    EXPECT_EQ(layout.runs[1].text, "12");
    EXPECT_EQ(layout.runs[1].size, 80);
    EXPECT_EQ(layout.runs[3].text, "done");
    EXPECT_TRUE(layout.runs[3].hasColor);
    // The hex pairs ff, 80 and 00 become 255, 128 and 0. The label's half-transparent colour is
    // not mixed into the run's colour.
    EXPECT_EQ(layout.runs[3].color, Color::FromBytes(255, 128, 0));
    // One baseline: the big run rises above the small ones, the line is as tall as its biggest.
    const float base0 = layout.runs[0].rect.y + layout.runs[0].rect.height - Latin()->Ascent(40);
    // The top of a run minus the ascent of its own size gives its baseline, so runs of 40 and 80
    // can be compared although their rects differ.
    const float base1 = layout.runs[1].rect.y + layout.runs[1].rect.height - Latin()->Ascent(80);
    EXPECT_NEAR(base0, base1, 0.01f);
    EXPECT_FLOAT_EQ(layout.size.y, static_cast<float>(Latin()->LineSkip(80)));
    EXPECT_GT(layout.runs[1].rect.x, layout.runs[0].rect.x + layout.runs[0].rect.width - 1);

    // Malformed or unknown tags stay text; rich text off keeps every tag.
    EXPECT_EQ(ParseRichText("a<b>c<size=x>d</size>", 40, true)[0].text, "a<b>c<size=x>d</size>");
    // With rich text off the tags count as ordinary characters, so the same string now lays out
    // with its markup visible.
    t->richText = false;
    EXPECT_EQ(t->Layout().plain, "Level <size=80>12</size> <color=#ff8000>done</color>");
}

TEST_F(TextTest, LineSpacingAndEllipsis) {
    const float skip = static_cast<float>(Latin()->LineSkip(40));
    Text* t = Label("one\ntwo\nthree", {400, 1000});
    t->lineSpacing = 1.5f;
    // The factor applies to each of the three lines, the last one included: the block is 4.5 skips
    // high, not 4.
    EXPECT_FLOAT_EQ(t->Layout().size.y, 3 * skip * 1.5f);
    // The dictionaries break lines with CR LF; a CR is never drawn as a glyph.
    for (const char* text : {"one\r\ntwo\r\nthree", "one\rtwo\nthree"}) {
        // CR LF has to count as one break, or the first string would give five lines. The second
        // string shows that a lone CR breaks a line too.
        Text* crlf = Label(text, {400, 1000});
        EXPECT_EQ(crlf->Layout().lineCount, 3) << text;
        for (const auto& run : crlf->Layout().runs)
            EXPECT_EQ(run.text.find('\r'), std::string::npos) << text;
    }

    // Off by default: every line stays.
    Text* cut = Label("alpha beta gamma delta epsilon zeta", {200, skip * 2 + 1});
    EXPECT_GT(cut->Layout().lineCount, 2);
    EXPECT_FALSE(cut->Layout().truncated);
    // The box is two skips and one unit high, so only two whole lines fit once the ellipsis is on.
    cut->ellipsis = true;
    EXPECT_EQ(cut->Layout().lineCount, 2);
    EXPECT_TRUE(cut->Layout().truncated);
    const std::string& last = cut->Layout().runs.back().text;
    // The ellipsis is a single character of three UTF-8 bytes, hence the last three bytes. substr
    // throws if the run is shorter than that.
    EXPECT_EQ(last.substr(last.size() - 3), "\xE2\x80\xA6");

    // Overflow forbids wrapping, so here the ellipsis shortens the single line to the box's width
    // instead of dropping lines.
    Text* one = Label("a rather long player name", {200, 400});
    one->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    one->ellipsis = true;
    ASSERT_EQ(one->Layout().lineCount, 1);
    EXPECT_LE(one->Layout().size.x, 200.5f);
    EXPECT_TRUE(one->Layout().truncated);
}

TEST_F(TextTest, RecorderReportsVisibleTextAndStaticTextIsCached) {
    Text* t = Label("Hello <size=50>world</size>", {800, 200});
    Frame();
    // The searched text spans two styled runs, so the recorder has to join the runs of a label
    // before it compares.
    EXPECT_TRUE(renderer.IsTextVisible("Hello world"));
    EXPECT_FALSE(renderer.IsTextVisible("Goodbye"));
    const DrawRecord* r = renderer.FindText("Hello");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, DrawKind::Text);
    EXPECT_EQ(r->quads, 2);  // one per styled run

    // The same layout object survives frames while nothing changes.
    const TextRun* run = &t->Layout().runs[0];
    Frame();
    EXPECT_EQ(&t->Layout().runs[0], run);
    EXPECT_EQ(t->Layout().runs[0].text, "Hello ");

    t->color.a = 0.0f;
    Frame();
    EXPECT_FALSE(renderer.IsTextVisible("Hello"));
    // The alpha goes back to 1 first, so that only the position can explain why the text is
    // missing in the next check.
    t->color.a = 1.0f;
    t->node()->anchoredPosition = {-2000, -2000};  // off the canvas
    Frame();
    EXPECT_FALSE(renderer.IsTextVisible("Hello"));
}

TEST_F(TextTest, TextCacheSharesEqualLines) {
    // The cache is shared by the whole process; entries left by earlier drawing would spoil the
    // count of 2 below.
    TextCache::Clear();
    auto font = Latin();
    auto a = TextCache::Get(*font, 40, false, "Coins");
    auto b = TextCache::Get(*font, 40, false, "Coins");
    // Size is part of the key, so 41 makes a second entry for the same word.
    auto c = TextCache::Get(*font, 41, false, "Coins");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_EQ(TextCache::Size(), 2u);
    // The cached width is a whole number: the measured one with its fraction cut off.
    EXPECT_EQ(a->Width(), static_cast<int>(font->Measure("Coins", 40).x));
    // An empty line yields no entry, so callers have to expect null.
    EXPECT_EQ(TextCache::Get(*font, 40, false, ""), nullptr);
    TextCache::Clear();
}

TEST_F(TextTest, FontAssetsAndLanguageFonts) {
    // A font by file: a packaged font is read the same way.
    auto zh = Font::FromFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    ASSERT_NE(zh, nullptr);
    // Replaces the font of the current language. A label without a font of its own looks it up on
    // each call, so the same label changes font after the reset and again after SetLanguage.
    Text::SetLanguageFont("en", zh);
    Text* t = Label("Hi", {400, 100});
    EXPECT_EQ(t->EffectiveFont().get(), zh.get());
    Text::ResetLanguageFonts();
    EXPECT_NE(t->EffectiveFont().get(), zh.get());
    Text::SetLanguage("zh");
    EXPECT_EQ(t->EffectiveFont().get(), Text::LanguageFont("zh").get());
    // The language is static state, so it is set back before the checks go on.
    Text::SetLanguage("en");
    EXPECT_FALSE(t->SetFontPath("Fonts/NoSuchFont"));
    // Unreadable bytes give a null font, not an exception.
    EXPECT_EQ(Font::FromBytes({1, 2, 3}, "junk"), nullptr);
    // Without a face, text still lays out by estimate.
    t->font = Font::Fallback();
    // The estimate is half the font size per character: two characters at size 40 make 40.
    EXPECT_FLOAT_EQ(t->Layout().size.x, 2 * 20.0f);
}

}  // namespace
