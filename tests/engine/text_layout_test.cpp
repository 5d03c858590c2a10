// Text layout with the real fonts: Latin and CJK glyphs, wrapping at spaces
// and between CJK characters, alignment, inline sprites at the line height,
// colours, and the fallback when the main font file is missing.
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "tests/engine/render_test_support.h"

namespace eng {
namespace {

// Each test gets fresh fonts, style and layout. Within a test the same layout is refilled by each
// lay call, so values needed later are saved first.
struct text_Layout : ::testing::Test {
    FontLibrary fonts;
    TextLayout layout;
    TextStyle style;
    void SetUp() override {
        style.size = 24;
        // Skipping in SetUp also skips the test body, so the tests can use font(24) without a null
        // check.
        if (!fonts.font(24)) GTEST_SKIP() << "no font installed";
    }
    void lay(std::string_view s) { layoutText(s, style, layout, &fonts); }
};

TEST_F(text_Layout, LatinAndCjkGlyphsComeFromTheMainFont) {
    lay("Runes 暂时没有广告！");
    EXPECT_EQ(layout.lineCount, 1);
    // Five letters of "Runes" plus seven full-width characters, the exclamation mark included,
    // make 12. Quads follow the text, so index 1 is the "u" and index 6 the second ideograph.
    EXPECT_EQ(layout.quads.size(), 12u) << "one quad per visible glyph; the space has none";
    EXPECT_EQ(fonts.activeMainPath(), FontLibrary::kDefaultMain);
    for (const TextQuad& q : layout.quads) {
        EXPECT_GT(q.rect.width, 0);
        EXPECT_NE(q.texture, nullptr);
    }
    // CJK glyphs are about square at this size, Latin ones narrower.
    EXPECT_GT(layout.quads[6].rect.width, layout.quads[1].rect.width);
    EXPECT_EQ(layout.lineHeight, float(fonts.font(24)->lineHeight()));
}

TEST_F(text_Layout, WrapsAtSpacesAndBetweenCjkCharacters) {
    lay("one two three");
    float oneLine = layout.size.x;
    // Taking the limit from the measured width keeps the test independent of the exact glyph
    // sizes: 60 percent holds part of the text but not all of it.
    style.wrapWidth = oneLine * 0.6f;
    lay("one two three");
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_LE(layout.size.x, style.wrapWidth);
    EXPECT_NEAR(layout.size.y, 2 * layout.lineHeight, 1e-3);

    // 24 * 3.5 is 84 units. The ten ideographs contain no space, so the lines can only break
    // between characters.
    style.wrapWidth = 24 * 3.5f;  // room for about three ideographs
    lay("暂时没有广告暂时没有");
    EXPECT_GE(layout.lineCount, 3);
    EXPECT_LE(layout.size.x, style.wrapWidth);

    // Zero turns wrapping off, so only the newlines split the text. The empty third line counts as
    // well, which makes four.
    style.wrapWidth = 0;
    lay("first\nsecond\n\nfourth");
    EXPECT_EQ(layout.lineCount, 4);
}

TEST_F(text_Layout, AlignmentPlacesShortLinesInTheBlock) {
    style.wrapWidth = 300;
    style.align = TextAlign::Left;
    lay("ab");
    // The span runs from the left edge of the first glyph to the right edge of the last, and is
    // reused below to find the middle of the centred text at 300 / 2 = 150.
    float left = layout.quads.front().rect.x, span = layout.quads.back().rect.xMax() - left;
    // The small tolerance allows for the blank space a glyph keeps beside its outline.
    EXPECT_LT(left, 4);
    style.align = TextAlign::Center;
    lay("ab");
    EXPECT_NEAR(layout.quads.front().rect.x + span / 2, 150, 3);
    style.align = TextAlign::Right;
    lay("ab");
    EXPECT_NEAR(layout.quads.back().rect.xMax(), 300, 4);
    EXPECT_EQ(layout.size.x, 300) << "an aligned wrapping block is as wide as its wrap width";
}

TEST_F(text_Layout, InlineSpritesTakeTheLineHeightAndColorsApply) {
    SpriteLibrary& lib = SpriteLibrary::shared();
    // 32 by 16 gives an aspect of 2, so at line height the icon must be twice as wide as it is
    // high.
    testing::solidSprite(lib, "test_text_icon", 32, 16, {255, 255, 255, 255});
    lay("<sprite name=\"test_text_icon\"> <color=#FF0000>9</color>");
    // The sprite and the "9" give one quad each; the space and the colour tags give none.
    ASSERT_EQ(layout.quads.size(), 2u);
    const TextQuad& icon = layout.quads[0];
    EXPECT_EQ(icon.texture, lib.find("test_text_icon")->texture.get());
    EXPECT_FLOAT_EQ(icon.rect.height, layout.lineHeight);
    EXPECT_FLOAT_EQ(icon.rect.width, layout.lineHeight * 2) << "keeps the sprite's aspect";
    EXPECT_EQ(layout.quads[1].color, (Color{1, 0, 0, 1}));
    EXPECT_GT(layout.quads[1].rect.x, icon.rect.xMax());

    lay("<sprite name=\"no_such_sprite\">x");
    EXPECT_EQ(layout.quads.size(), 1u) << "unknown sprites are left out";
    style.richText = false;
    lay("<b>");
    EXPECT_EQ(layout.quads.size(), 3u) << "plain mode shows the tag";
}

TEST(text_Fonts, FallsBackWhenTheMainFontIsMissing) {
    FontLibrary fonts;
    fonts.setFontPaths("/nonexistent/font.ttf", FontLibrary::kDefaultFallback);
    // Starts after the paths are set, so the warning it catches comes from loading the font and
    // not from setFontPaths.
    LogCapture log;
    Font* f = fonts.font(20);
    if (!f) GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_EQ(fonts.activeMainPath(), FontLibrary::kDefaultFallback);
    EXPECT_TRUE(log.contains(LogLevel::Warn, "/nonexistent/font.ttf"));
    TextLayout l;
    layoutText("Hello", {}, l, &fonts);
    EXPECT_EQ(l.quads.size(), 5u);

    // New paths must also drop the font already loaded for size 20, or the next call would still
    // return it.
    fonts.setFontPaths("/nonexistent/a.ttf", "/nonexistent/b.ttf");
    EXPECT_EQ(fonts.font(20), nullptr);
    // The layout still holds the five quads from before, so it has to be cleared even when no font
    // is found.
    layoutText("Hello", {}, l, &fonts);
    EXPECT_TRUE(l.quads.empty()) << "no font: nothing to draw, no crash";
}

TEST(text_Fonts, GlyphsAreCachedInAnAtlasPerSize) {
    FontLibrary fonts;
    Font* small = fonts.font(16);
    if (!small) GTEST_SKIP() << "no font installed";
    Font* big = fonts.font(40);
    EXPECT_NE(small, big);
    EXPECT_EQ(fonts.font(16), small);
    // This reference is read again at the end, after another glyph was added, so growing the cache
    // must not move existing entries.
    const Glyph& a = small->glyph(U'A');
    // The version rises when the page changes. It must stay put for a repeated lookup and go up
    // once a new glyph is drawn.
    uint64_t version = small->pages().front()->version();
    EXPECT_EQ(&small->glyph(U'A'), &a) << "rasterised once";
    EXPECT_EQ(small->pages().front()->version(), version);
    small->glyph(U'广');
    EXPECT_GT(small->pages().front()->version(), version) << "a new glyph updates the atlas";
    EXPECT_GT(big->glyph(U'A').height, a.height);
}

}  // namespace
}  // namespace eng
