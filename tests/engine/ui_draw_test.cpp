/*
 * Checks what UI graphics hand to the renderer: first the plain geometry of partial fills, then
 * the draw items a canvas collects for images, masks, sliced and aspect-fitted sprites, and
 * materials. The scene tests place elements in canvas units with y up, call collect() and read the
 * items back in pixels with y down, so expected values are halved and flipped. The list is a
 * snapshot, and a change to an element shows only after another collect().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/testing/allocation_counter.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"

namespace eng::ui::test {
namespace {

// Inside a piece (rectangle or right triangle, corners in order), edges included.
bool insidePiece(const FillPiece& p, Vec2 q) {
    // Holds the side of the first edge that q is clearly off; later edges must agree with it, so
    // either winding of the corners works.
    float sign = 0;
    for (int k = 0; k < 4; ++k) {
        Vec2 a = p.c[k], b = p.c[(k + 1) % 4];
        // A triangle repeats a corner, and the zero-length edge between the two copies has no side
        // to test.
        if (a == b) continue;
        float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        // Points on an edge's line fit either side, so the other edges decide.
        if (std::fabs(cross) < 1e-6f) continue;
        if (sign == 0) sign = cross;
        else if ((cross > 0) != (sign > 0)) return false;
    }
    return true;
}

bool covered(const FillPiece* pieces, int n, Vec2 q) {
    for (int i = 0; i < n; ++i)
        if (insidePiece(pieces[i], q)) return true;
    return false;
}

// Angle swept from the origin edge's direction to q, in the fill direction, 0..1 of a turn.
float sweptTurn(Vec2 q, FillOrigin origin, bool clockwise) {
    const float start[] = {-0.25f, 0, 0.25f, 0.5f};  // Bottom, Right, Top, Left as counter-clockwise turns
    // For a clockwise fill from Bottom, the middle of the left side has angle 0.5, less -0.25
    // gives 0.75; negated and wrapped below, that is 0.25, a quarter turn.
    float a = std::atan2(q.y - 0.5f, q.x - 0.5f) / (2 * std::numbers::pi_v<float>) - start[int(origin)];
    if (clockwise) a = -a;
    return a - std::floor(a);
}

TEST(UiFill, PiecesCoverExactlyTheFilledPart) {
    struct Case { FillMethod method; FillOrigin origin; bool clockwise; };
    const Case cases[] = {{FillMethod::Horizontal, FillOrigin::Left, true},    {FillMethod::Horizontal, FillOrigin::Right, true},
                          {FillMethod::Vertical, FillOrigin::Bottom, true},    {FillMethod::Vertical, FillOrigin::Top, true},
                          {FillMethod::Radial360, FillOrigin::Bottom, true},   {FillMethod::Radial360, FillOrigin::Top, false},
                          {FillMethod::Radial360, FillOrigin::Left, true},     {FillMethod::Radial360, FillOrigin::Right, false}};
    for (const Case& c : cases)
        for (float amount : {0.0f, 0.1f, 0.2f, 0.25f, 0.3f, 0.6f, 0.875f, 0.95f, 1.0f}) {
            SCOPED_TRACE(::testing::Message() << int(c.method) << " origin " << int(c.origin) << " cw " << c.clockwise
                                            << " amount " << amount);
            FillPiece pieces[kMaxFillPieces];
            const int n = fillPieces(c.method, c.origin, c.clockwise, amount, pieces);
            // Must stop the test, since covered() reads n entries of this fixed array.
            ASSERT_LE(n, kMaxFillPieces);
            int wrong = 0;
            for (int i = 0; i < 40; ++i)
                for (int j = 0; j < 40; ++j) {
                    const Vec2 q{(i + 0.5f) / 40, (j + 0.5f) / 40};  // cell centres
                    float filled = 0;
                    switch (c.method) {
                        case FillMethod::Horizontal: filled = c.origin == FillOrigin::Right ? 1 - q.x : q.x; break;
                        case FillMethod::Vertical: filled = c.origin == FillOrigin::Top ? 1 - q.y : q.y; break;
                        case FillMethod::Radial360: filled = sweptTurn(q, c.origin, c.clockwise); break;
                    }
                    const bool want = filled < amount;
                    // Points on the fill's boundary are left out because rounding decides their
                    // side: from Bottom, 0.875 of a turn ends on a diagonal that runs through cell
                    // centres.
                    if (std::fabs(filled - amount) > 1e-4f && covered(pieces, n, q) != want) ++wrong;
                }
            // Counting first gives one failure per case instead of up to 1600.
            EXPECT_EQ(wrong, 0);
        }
}

struct UiDraw : UiTestScene {
    UiDraw() : UiTestScene({540, 960}) {}  // half the reference: 0.5 pixels per canvas unit
    RenderList list;
    void collect() {
        list.clear();
        CameraView view;
        // Has to match the screen size given to the constructor, which the canvas scale is derived
        // from.
        view.screen = {540, 960};
        canvas->collect(list, view);
    }
};

TEST_F(UiDraw, ImagesLandOnTheirScreenRectWithFinalColour) {
    SceneObject& panel = element("panel", {0, 0, 1080, 1920});
    panel.addComponent<CanvasGroup>().setAlpha(0.5f);
    Image& img = image("img", {100, 200, 400, 300}, &panel);
    img.setColor({1, 0, 0, 0.8f});
    canvas->sortOrder = 7;
    collect();
    // The panel has no graphic of its own, so it adds no item and passes on just its alpha.
    ASSERT_EQ(list.size(), 1u);
    const DrawItem& d = list[0];
    EXPECT_EQ(d.space, DrawSpace::Screen);
    EXPECT_EQ(d.texture, nullptr);  // solid colour
    // The rect's top is at 200 + 300 = 500 canvas units, 250 pixels above the bottom edge, and y
    // counts from the top.
    EXPECT_EQ(d.corners[0], (Vec2{50, 960 - 250}));  // top left, y down
    EXPECT_EQ(d.corners[2], (Vec2{250, 960 - 100}));
    // The image's 0.8 times the group's 0.5.
    EXPECT_FLOAT_EQ(d.color.a, 0.4f);
    EXPECT_EQ(d.sortingLayer, SortingLayers::indexOf("UI"));
    EXPECT_EQ(d.order, 7);
    EXPECT_FALSE(d.clipped);

    img.type = Image::Type::Filled;
    img.setFillAmount(0.25f);
    collect();
    ASSERT_EQ(list.size(), 1u);
    // The full width is 200 pixels, so the right edge falls at 100. The uv range shrinks by the
    // same quarter, which crops the picture instead of squeezing it.
    EXPECT_FLOAT_EQ(list[0].corners[1].x, 50 + 0.25f * 200);
    EXPECT_FLOAT_EQ(list[0].uvMax.x, 0.25f);

    img.fillMethod = FillMethod::Radial360;
    img.setFillAmount(0.6f);  // two full quarters and 36 degrees of the third
    collect();
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(UiDraw, HierarchyOrderMasksAndHiddenGraphics) {
    SceneObject& view = image("view", {0, 0, 400, 400}).sceneObject();
    Mask& mask = view.addComponent<Mask>();
    Image& a = image("a", {0, 0, 100, 100}, &view);
    Image& b = image("b", {50, 50, 100, 100}, &view);
    image("off", {0, 0, 10, 10}).setEnabled(false);
    a.setColor({1, 0, 0, 1});
    b.setColor({0, 0, 1, 1});
    collect();
    ASSERT_EQ(list.size(), 3u);  // view, a, b: later siblings later
    EXPECT_EQ(list[1].color, a.color());
    EXPECT_EQ(list[2].color, b.color());
    EXPECT_TRUE(list[1].clipped);
    // 400 canvas units are 200 pixels; the mask sits at the bottom left, so its top is at 760.
    EXPECT_EQ(list[1].clip, (Rect{0, 960 - 200, 200, 200}));
    // Drops the item of the mask's own image; its two children are still drawn.
    mask.showMaskGraphic = false;
    collect();
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(UiDraw, SlicedSpritesKeepTheirBordersAndNativeSize) {
    // Needs the qualifier because a plain `Image` in this namespace is the UI component.
    eng::Image pixels(40, 20);
    SpriteLibrary::shared().add({SpriteImage{"ui_test_frame", pixels, {0.5f, 0.5f}, SpriteBorder{10, 5, 10, 5}, {}}});
    Image& img = image("frame", {0, 0, 100, 100});
    img.setSprite("ui_test_frame");
    ASSERT_TRUE(img.setNativeSize());
    // Native size takes one canvas unit per sprite pixel, whatever the canvas scale.
    EXPECT_EQ(img.sceneObject().getComponent<RectTransform>()->sizeDelta(), (Vec2{40, 20}));
    img.sceneObject().getComponent<RectTransform>()->setSizeDelta({400, 200});
    img.type = Image::Type::Sliced;
    collect();
    // The borders cut the sprite into a 3 x 3 grid, one item per cell.
    ASSERT_EQ(list.size(), 9u);
    const Sprite* s = img.resolvedSprite();
    // The bottom-left corner piece: 10 x 5 canvas units (5 x 2.5 pixels), the sprite's corner texels.
    const DrawItem& corner = list[0];
    EXPECT_EQ(corner.texture, s->texture.get());
    EXPECT_FLOAT_EQ(corner.corners[2].x - corner.corners[0].x, 5);
    EXPECT_FLOAT_EQ(corner.corners[2].y - corner.corners[0].y, 2.5f);
    EXPECT_NEAR(corner.uvMin.x, s->uvMin().x, 1e-6f);
    // v grows downwards, so the bottom row ends at the sprite's uvMax.y.
    EXPECT_NEAR(corner.uvMax.y, s->uvMax().y, 1e-6f);
    Image& unknown = image("unknown", {0, 0, 10, 10});
    unknown.setSprite("no_such_sprite");
    // With no sprite found there is no size to take, which the return value reports.
    EXPECT_FALSE(unknown.setNativeSize());
}

TEST_F(UiDraw, PreserveAspectFitsTheSpriteAboutThePivot) {
    SpriteLibrary::shared().add({SpriteImage{"ui_test_wide", eng::Image(40, 20), {0.5f, 0.5f}, {}, {}}});
    // The 2:1 sprite fits this square as 200 x 100, and the pivot shares out the 100 units left
    // over: none go below it at pivot y 0, half of them at 0.5.
    Image& img = image("wide", {0, 0, 200, 200});  // pivot bottom left
    img.setSprite("ui_test_wide");
    img.preserveAspect = true;
    collect();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].corners[0], (Vec2{0, 960 - 50}));  // 200 x 100 canvas units at the bottom
    EXPECT_EQ(list[0].corners[2], (Vec2{100, 960}));
    img.sceneObject().getComponent<RectTransform>()->setPivot({0.5f, 0.5f});
    // The anchored position places the pivot, so moving the pivot to the centre needs this shift
    // to keep the rect at 0..200.
    img.sceneObject().getComponent<RectTransform>()->setAnchoredPosition({100, 100});  // same rect
    collect();
    // 50 spare units below plus the height of 100 put the top at 150 units, 75 pixels.
    EXPECT_EQ(list[0].corners[0], (Vec2{0, 960 - 75}));  // centred vertically
}

TEST_F(UiDraw, AMaterialDrawsItsCompositeOfTheWholeSprite) {
    SpriteLibrary::shared().add({SpriteImage{"ui_test_body", eng::Image(20, 10), {0.5f, 0.5f}, {}, {}}});
    Image& img = image("figure", {0, 0, 100, 100});
    img.setSprite("ui_test_body");
    auto material = SpriteMaterial::create(SpriteMaterial::kShaderName);
    material->setPixelSnap(true);
    img.setMaterial(material);
    collect();
    ASSERT_EQ(list.size(), 1u);
    // The item draws the material's own texture, which holds just this sprite, hence the full 0..1
    // uv range.
    EXPECT_EQ(list[0].texture, &material->textureFor(*img.resolvedSprite()));
    EXPECT_EQ(list[0].uvMin, (Vec2{0, 0}));
    EXPECT_EQ(list[0].uvMax, (Vec2{1, 1}));
    EXPECT_TRUE(list[0].pixelSnap);
    EXPECT_EQ(SpriteMaterial::create("Sprites/Default"), nullptr);
    material->setName("shared");
    material->setDefaultMaterial(1);
    material->setFusionMode(FusionMode::AOutB);
    // Cloned after the settings are made, so each check below shows a value that was carried over
    // to a separate object.
    auto copy = material->clone();
    EXPECT_NE(copy, material);
    EXPECT_EQ(copy->name(), "shared");
    EXPECT_EQ(copy->getFloat("_DefaultMaterial"), 1.0f);
    EXPECT_EQ(copy->fusionMode(), FusionMode::AOutB);
    EXPECT_TRUE(copy->pixelSnap());
}

TEST_F(UiDraw, SteadyStateFramesAllocateNothing) {
    if (!eng::testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    Counts counts[8];
    for (int i = 0; i < 8; ++i) {
        Button& b = button("b", {float(i % 4) * 250, float(i / 4) * 250, 200, 200}, counts[i]);
        // Every second button draws filled, so the allocation check covers both image types.
        if (i % 2) b.sceneObject().getComponent<Image>()->type = Image::Type::Filled;
    }
    for (int i = 0; i < 5; ++i) {  // warm-up: buffers reach their size
        tap({100, 100});
        collect();
    }
    // Counting starts here, so it has to stay below the warm-up, whose allocations are allowed.
    eng::testing::AllocationScope scope;
    for (int i = 0; i < 30; ++i) {
        // Touches the centres of the four top-row buttons in turn, at x 100, 350, 600 and 850.
        tap({100 + float(i % 4) * 250, 100});
        collect();
    }
    EXPECT_EQ(scope.count(), 0u);
    // The warm-up gives button 0 five clicks at most, so more than that proves the counted taps
    // were handled too.
    EXPECT_GT(counts[0].click, 5);
}

}  // namespace
}  // namespace eng::ui::test
