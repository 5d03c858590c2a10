/*
 * Checks how a canvas turns a screen size into its scale and size, and how anchors, pivots, size
 * deltas and parents turn into rects on that canvas. Rects are in canvas units with y up from the
 * bottom left, while screen points have y down from the top. The results are read straight after
 * the setters with no frame stepped between, so they must follow from the current values at once.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {
namespace {

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST(UiCanvas, ScalesWithTheScreen) {
    // `expand` comes last with a default, so the cases that match width or height can leave it
    // out.
    struct Case { Vec2 screen; float match; Canvas::ScaleMode mode; float factor; Vec2 size; bool expand = false; };
    const auto S = Canvas::ScaleMode::ScaleWithScreenSize, C = Canvas::ScaleMode::ConstantPixelSize;
    // With match 0.5 the width ratio 2 and height ratio 1 blend to sqrt(2), their geometric mean,
    // not 1.5. Expand takes the smaller ratio and ignores match: 540 x 1170 has ratios 0.5 and
    // about 0.61, so the factor is 0.5 and the height grows to 2340.
    for (Case c : {Case{{1080, 1920}, 0, S, 1, {1080, 1920}},
                   Case{{540, 960}, 0, S, 0.5f, {1080, 1920}},
                   Case{{1440, 1920}, 0, S, 4.0f / 3, {1080, 1440}},   // 3:4, match width
                   Case{{1440, 1920}, 1, S, 1, {1440, 1920}},          // 3:4, match height
                   Case{{2160, 1920}, 0.5f, S, std::sqrt(2.0f), {2160 / std::sqrt(2.0f), 1920 / std::sqrt(2.0f)}},
                   Case{{800, 600}, 0, C, 2, {400, 300}},
                   // Expand: the whole reference rect shows, the longer side grows.
                   Case{{1440, 1920}, 0, S, 1, {1440, 1920}, true},   // 3:4
                   Case{{540, 1170}, 1, S, 0.5f, {1080, 2340}, true},  // 9:19.5
                   Case{{540, 960}, 0, S, 0.5f, {1080, 1920}, true}}) {
        SCOPED_TRACE(c.screen.x);
        eng::testing::TestWorld tw;
        tw.world().input().setScreenSize(c.screen);
        Canvas& canvas = tw.world().create("c").addComponent<Canvas>();
        canvas.scaleMode = c.mode;
        canvas.matchWidthOrHeight = c.match;
        // Set for every case, which also shows that the scaling mode takes no notice of it.
        canvas.constantScaleFactor = 2;
        if (c.expand) canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;
        EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-4f);
        EXPECT_NEAR(canvas.size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(canvas.size().y, c.size.y, 1e-2f);
        // The canvas's top right corner lands at screen y 0, which checks the flip as well as the
        // scale.
        const Vec2 topRight = canvas.canvasToScreen(canvas.size());
        EXPECT_NEAR(topRight.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(topRight.y, 0, 1e-2f);
    }
}

// The same layout on a 9:16 and a 3:4 screen (canvas matches width: 1080 wide, 1920 or 1440 high).
TEST(UiLayout, AnchorsAndPivotsFollowTheScreenShape) {
    // `size` is added to the span between the anchors: where they meet it is the whole size, where
    // they spread it is a margin. The top bar's -40 on a 1080 span leaves 1040.
    struct Item {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect on916, on34;
    };
    // `position` runs from the anchor to the pivot. For the centred item the anchor is at (540,
    // 960), so (10, -10) puts its bottom-left pivot at (550, 950); on the 1440 high canvas the
    // same offset gives 710.
    const Item items[] = {
        // Stretched over the whole canvas.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}, {0, 0, 1080, 1440}},
        // Top right corner, inset by (20, 30).
        {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}, {860, 1790, 200, 100}, {860, 1310, 200, 100}},
        // Bottom centre, 50 up.
        {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {300, 80}, {390, 50, 300, 80}, {390, 50, 300, 80}},
        // A top bar across the width with 20 margins, 150 high.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 150}, {20, 1770, 1040, 150}, {20, 1290, 1040, 150}},
        // Centred, pivot at the bottom left.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, -10}, {100, 100}, {550, 950, 100, 100}, {550, 710, 100, 100}},
        // Right half, vertically centred 40 % band.
        {{0.5f, 0.3f}, {1, 0.7f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {540, 576, 540, 768}, {540, 432, 540, 576}},
    };
    for (Vec2 screen : {Vec2{1080, 1920}, Vec2{1440, 1920}}) {
        eng::testing::TestWorld tw;
        tw.world().input().setScreenSize(screen);
        SceneObject& root = tw.world().create("canvas");
        root.addComponent<Canvas>();
        for (const Item& it : items) {
            RectTransform& rt = tw.world().create("e", &root.transform()).addComponent<RectTransform>();
            rt.setAnchors(it.anchorMin, it.anchorMax);
            rt.setPivot(it.pivot);
            rt.setAnchoredPosition(it.position);
            rt.setSizeDelta(it.size);
            SCOPED_TRACE(screen.x);
            // The width tells the two screens apart; both canvases are 1080 units wide.
            expectRect(rt.canvasRect(), screen.x == 1080 ? it.on916 : it.on34);
        }
    }
}

TEST(UiLayout, ChildrenFollowTheirParentsRectAndScale) {
    // No screen size is set here, so the numbers below rest on the test world's default giving a
    // 1080 x 1920 canvas.
    eng::testing::TestWorld tw;
    SceneObject& root = tw.world().create("canvas");
    root.addComponent<Canvas>();
    SceneObject& panel = tw.world().create("panel", &root.transform());
    RectTransform& p = panel.addComponent<RectTransform>();
    p.place({0.5f, 0.5f}, {600, 400});  // centred: 240..840 x 760..1160
    RectTransform& c = tw.world().create("child", &panel.transform()).addComponent<RectTransform>();
    c.setAnchors({0, 0}, {1, 0});
    c.setPivot({0.5f, 0});
    c.setSizeDelta({-20, 50});  // a strip along the panel's bottom
    // The width is the panel's 600 less 20, split evenly by the centre pivot: x starts at 240 +
    // 10.
    expectRect(c.canvasRect(), {250, 760, 580, 50});

    p.setScale({0.5f, 0.5f});  // about the panel's centre (540, 960)
    expectRect(p.canvasRect(), {390, 860, 300, 200});
    // The child shrinks towards the panel's centre, not its own: 540 + (250 - 540) / 2 = 395.
    expectRect(c.canvasRect(), {395, 860, 290, 25});
    p.setAnchoredPosition({100, 0});
    // The panel's offset is in its parent's units, so its own scale does not halve the 100.
    expectRect(c.canvasRect(), {495, 860, 290, 25});

    // A pointer over the child, in its local units and normalised.
    const Vec2 screen{540, 1920 - 872.5f};
    // The point is 872.5 units up, halfway through the strip's 860..885, hence 0.5 in y.
    const Vec2 n = c.screenToNormalized(screen);
    EXPECT_NEAR(n.x, (540 - 495) / 290.0f, 1e-4f);
    EXPECT_NEAR(n.y, 0.5f, 1e-4f);
}

TEST(UiLayout, ObjectsWithoutRectTransformPassTheirParentsRectOn) {
    eng::testing::TestWorld tw;
    SceneObject& root = tw.world().create("canvas");
    root.addComponent<Canvas>();
    SceneObject& group = tw.world().create("group", &root.transform());
    RectTransform& c = tw.world().create("child", &group.transform()).addComponent<RectTransform>();
    c.stretch();
    // The group has no rect of its own, so stretching fills the canvas.
    expectRect(c.canvasRect(), {0, 0, 1080, 1920});
    EXPECT_EQ(c.canvas(), root.getComponent<Canvas>());
}

}  // namespace
}  // namespace eng::ui
