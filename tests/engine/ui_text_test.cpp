/*
 * Checks the quads that a text label adds to a canvas's render list: where they sit for each
 * alignment, their colour, the extra set drawn for a shadow, and sprites placed inline by a tag.
 * Glyph shapes depend on the installed font, so the tests skip without one and use tolerances, a
 * second collect or a texture count instead of fixed glyph coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite_library.h"
#include "engine/text/font_library.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"

namespace eng::ui::test {
namespace {

struct UiText : UiTestScene {
    UiText() : UiTestScene({540, 960}) {}
    Rect bounds(const RenderList& list) {
        // Starts inside out so that the first corner replaces all four limits. An empty list would
        // return a negative size, so check the list before calling.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t i = 0; i < list.size(); ++i)
            for (const Vec2& c : list[i].corners) {
                x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
            }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(UiText, LabelsAlignInsideTheirRectAndTakeTheirColour) {
    if (!FontLibrary::shared().font(24)) GTEST_SKIP() << "no font installed";
    Text& label = element("label", {100, 100, 600, 200}).addComponent<Text>();  // 50..350 x 810..910 on screen
    label.setText("Skål");
    label.setFontSize(60);
    label.setColor({1, 0, 0, 0.5f});
    EXPECT_FALSE(label.raycastTarget);
    CameraView view;
    view.screen = {540, 960};
    struct Case { Text::Align align; float expectX; int edge; };  // edge: -1 left, 0 centre, 1 right
    // The expected x values are the rect's edges, 50 and 350, and their middle, 200.
    for (Case c : {Case{Text::Align::Center, 200, 0}, Case{Text::Align::Left, 50, -1}, Case{Text::Align::Right, 350, 1}}) {
        SCOPED_TRACE(int(c.align));
        label.alignment = c.align;
        RenderList list;
        canvas->collect(list, view);
        // Four characters give four quads, although å takes two bytes in UTF-8.
        ASSERT_GE(list.size(), 4u);  // one quad per glyph
        const Rect b = bounds(list);
        const float x = c.edge < 0 ? b.x : c.edge > 0 ? b.xMax() : b.x + b.width / 2;
        // The slack allows for the space a font leaves beside its glyphs.
        EXPECT_NEAR(x, c.expectX, 4);
        EXPECT_NEAR(b.y + b.height / 2, 860, 6);  // vertically centred
        EXPECT_FLOAT_EQ(list[0].color.g, 0);
        EXPECT_FLOAT_EQ(list[0].color.a, 0.5f);
    }
    EXPECT_GT(label.preferredSize().x, 60);
}

TEST_F(UiText, AShadowIsTheSameQuadsDrawnFirstOffsetInItsColour) {
    if (!FontLibrary::shared().font(24)) GTEST_SKIP() << "no font installed";
    Text& label = element("label", {100, 100, 600, 200}).addComponent<Text>();
    label.setText("Rune");
    label.setColor({1, 1, 1, 0.5f});
    CameraView view;
    view.screen = {540, 960};
    // Collected before the shadow is set, as the baseline for both halves of the second list.
    RenderList plain;
    canvas->collect(plain, view);
    label.shadowColor = {0, 0, 0, 0.6f};
    label.shadowOffset = {4, -6};  // canvas units: right and down
    RenderList shaded;
    canvas->collect(shaded, view);
    const size_t n = plain.size();
    // The first n items are the shadow and the next n the label, so the label is painted on top.
    ASSERT_EQ(shaded.size(), 2 * n);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(shaded[i].corners[0].x - plain[i].corners[0].x, 2, 1e-3f);  // half a canvas unit per pixel here
        // Six units down are three pixels, positive because screen y grows downwards.
        EXPECT_NEAR(shaded[i].corners[0].y - plain[i].corners[0].y, 3, 1e-3f);
        EXPECT_FLOAT_EQ(shaded[i].color.r, 0);
        EXPECT_FLOAT_EQ(shaded[i].color.a, 0.3f);  // its alpha times the label's
        EXPECT_EQ(shaded[n + i].corners[0], plain[i].corners[0]);
        EXPECT_EQ(shaded[n + i].color, plain[i].color);
    }
}

TEST_F(UiText, InlineSpritesComeFromTheSpriteLibrary) {
    if (!FontLibrary::shared().font(24)) GTEST_SKIP() << "no font installed";
    SpriteLibrary::shared().add({SpriteImage{"ui_test_coin", eng::Image(16, 16), {0.5f, 0.5f}, {}, {}}});
    Text& label = element("label", {0, 0, 1080, 200}).addComponent<Text>();
    label.setText("<sprite name=\"ui_test_coin\"> 250");
    RenderList list;
    CameraView view;
    view.screen = {540, 960};
    canvas->collect(list, view);
    const Texture* coin = SpriteLibrary::shared().find("ui_test_coin")->texture.get();
    int sprites = 0;
    // Adds 1 for each quad that uses the coin's texture; the glyphs of the number draw from
    // another one, so the total must be 1.
    for (size_t i = 0; i < list.size(); ++i) sprites += list[i].texture == coin;
    EXPECT_EQ(sprites, 1);
}

}  // namespace
}  // namespace eng::ui::test
