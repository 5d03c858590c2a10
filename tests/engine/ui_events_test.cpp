/*
 * Sends scripted touches through a headless UI scene and checks which element gets the down, drag,
 * up and click. The screen has the canvas's reference size, so canvas units equal pixels. The
 * touch helpers run a frame after passing on their touch, and tap is a down followed by an up, so
 * counts can be read straight after a call. Counts add up over a test, which makes later
 * expectations running totals.
 */
#include <gtest/gtest.h>

#include "engine/ui/mask.h"
#include "tests/engine/ui_test_scene.h"

namespace eng::ui::test {
namespace {

using UiEvents = UiTestScene;

// A game-style full-screen touch receiver: counts everything it is sent.
struct Receiver : ComponentT<Receiver>, PointerHandler {
    int downs = 0, ups = 0, drags = 0;
    // Clicks are not in the set, so this asks for presses, releases and drags alone.
    uint32_t handledPointerEvents() const override { return kPointerDown | kPointerUp | kDragEvents; }
    void onPointerDown(PointerEventData&) override { ++downs; }
    void onPointerUp(PointerEventData&) override { ++ups; }
    void onDrag(PointerEventData&) override { ++drags; }
};

TEST_F(UiEvents, TopmostElementWins) {
    Counts a, b, c;
    button("a", {100, 100, 400, 400}, a);
    button("b", {300, 300, 400, 400}, b);  // later sibling: on top where they overlap
    SceneObject& back = world().create("back canvas");
    back.addComponent<RectTransform>();
    back.addComponent<Canvas>().sortOrder = -1;  // created later but sorted below
    button("c", {0, 0, 1080, 1920}, c, &back);

    struct Case { Vec2 at; int a, b, c; };
    // (350, 350) lies in both a and b and goes to b; (150, 150) is in a but not b; (650, 650) is
    // in b but not a, giving its second click; (900, 1500) leaves just c.
    for (Case k : {Case{{350, 350}, 0, 1, 0}, Case{{150, 150}, 1, 1, 0}, Case{{650, 650}, 1, 2, 0},
                   Case{{900, 1500}, 1, 2, 1}}) {
        tap(k.at);
        EXPECT_EQ(a.click, k.a) << k.at.x;
        EXPECT_EQ(b.click, k.b) << k.at.x;
        EXPECT_EQ(c.click, k.c) << k.at.x;
    }
}

TEST_F(UiEvents, OverlayGroupBlocksOrLetsThrough) {
    for (bool blocks : {true, false}) {
        SCOPED_TRACE(blocks);
        Counts under;
        Button& b = button("under", {100, 100, 300, 300}, under);
        Image& overlay = image("overlay", {0, 0, 1080, 1920});
        overlay.setColor({0, 0, 0, 0.5f});
        overlay.sceneObject().addComponent<CanvasGroup>().blocksRaycasts = blocks;
        tap({200, 200});
        EXPECT_EQ(under.down, blocks ? 0 : 1);
        EXPECT_EQ(under.click, blocks ? 0 : 1);
        // The button's handlers hold a reference to `under`, which ends with this pass, so the
        // button is destroyed along with it.
        world().destroy(b.sceneObject());
        world().destroy(overlay.sceneObject());
        tw.frame();
    }
}

TEST_F(UiEvents, NonInteractableGroupDisablesAndDimsButtons) {
    Counts counts;
    SceneObject& panel = element("panel", {0, 0, 1080, 1920});
    CanvasGroup& group = panel.addComponent<CanvasGroup>();
    Button& b = button("b", {100, 100, 300, 300}, counts, &panel);
    Graphic& g = *b.sceneObject().getComponent<Graphic>();
    group.interactable = false;
    // Runs a frame so that the button can take over the group's state before its tint is read.
    tw.frame();
    EXPECT_FALSE(b.isInteractable());
    EXPECT_EQ(g.tint(), b.colors.disabled);
    tap({200, 200});
    EXPECT_EQ(counts.down + counts.click, 0);
    EXPECT_FALSE(b.isHeld());
    // Still a raycast target: it keeps pointers from whatever lies below.
    EXPECT_EQ(world().findFirst<EventSystem>()->raycast({200, 1920 - 200}), &b.sceneObject());

    group.interactable = true;
    tw.frame();
    EXPECT_EQ(g.tint(), b.colors.normal);
    tap({200, 200});
    EXPECT_EQ(counts.click, 1);
}

TEST_F(UiEvents, HeldWhileDownUpOnReleaseClickOnlyOnTheSameElement) {
    Counts a, b;
    Button& ba = button("a", {100, 100, 300, 300}, a);
    button("b", {600, 100, 300, 300}, b);
    down(0, {200, 200});
    tw.frames(10);
    EXPECT_TRUE(ba.isHeld());
    EXPECT_EQ(ba.sceneObject().getComponent<Graphic>()->tint(), ba.colors.pressed);
    EXPECT_EQ(a.down, 1);
    EXPECT_EQ(a.up, 0);
    moveTo(0, {700, 200});  // slides onto b, still down
    EXPECT_TRUE(ba.isHeld());
    up(0);
    EXPECT_FALSE(ba.isHeld());
    EXPECT_EQ(a.up, 1);
    EXPECT_EQ(a.click, 0);  // released over b
    // A finger that slides in while already down is no press for b, so b gets no event from it,
    // not even the release.
    EXPECT_EQ(b.down + b.up + b.click, 0);
    // The aborted press leaves nothing behind: the next tap clicks.
    tap({200, 200});
    EXPECT_EQ(a.click, 1);
}

TEST_F(UiEvents, TwoFingersOnTwoButtons) {
    Counts a, b;
    Button& ba = button("a", {100, 100, 300, 300}, a);
    Button& bb = button("b", {600, 100, 300, 300}, b);
    down(0, {200, 200});
    down(1, {700, 200});
    EXPECT_TRUE(ba.isHeld());
    EXPECT_TRUE(bb.isHeld());
    EXPECT_EQ(bb.heldBy(), 1);
    up(1);
    EXPECT_EQ(b.click, 1);
    EXPECT_TRUE(ba.isHeld());
    up(0);
    EXPECT_EQ(a.click, 1);
    // One down and one up per button; a stray event from the other finger would raise the sum.
    EXPECT_EQ(a.down + a.up + b.down + b.up, 4);
}

TEST_F(UiEvents, PrimaryOnlyButtonIgnoresASecondFinger) {
    Counts a, b;
    button("a", {100, 100, 300, 300}, a);
    button("b", {600, 100, 300, 300}, b).primaryOnly = true;
    down(0, {200, 200});
    // Finger 0 is already down and holds the primary role, so this press finds b closed to it.
    down(1, {700, 200});
    up(1);
    up(0);
    EXPECT_EQ(a.click, 1);
    EXPECT_EQ(b.down + b.click, 0);
}

TEST_F(UiEvents, FullScreenReceiverTakesWhatButtonsAboveDoNot) {
    Image& touchArea = image("touch", {0, 0, 1080, 1920});
    touchArea.setColor(Color::clear());  // invisible, still a target
    Receiver& r = touchArea.sceneObject().addComponent<Receiver>();
    Counts counts;
    button("pause", {900, 1700, 150, 150}, counts);

    tap({950, 1750});
    EXPECT_EQ(counts.click, 1);
    // The button keeps the press; it is not passed on to the receiver beneath.
    EXPECT_EQ(r.downs, 0);
    down(0, {500, 500});
    moveTo(0, {500, 700});
    moveTo(0, {500, 800});
    up(0);
    EXPECT_EQ(r.downs, 1);
    EXPECT_EQ(r.drags, 2);
    EXPECT_EQ(r.ups, 1);
    EXPECT_EQ(counts.click, 1);
}

TEST_F(UiEvents, MaskedChildrenAreOnlyHitInsideTheMask) {
    Counts inside, below;
    button("below", {0, 0, 1080, 1920}, below);
    SceneObject& view = image("view", {100, 100, 400, 400}).sceneObject();
    view.addComponent<Mask>();
    // Spans x 400..800 on the canvas, while the mask ends at 500.
    button("child", {300, 0, 400, 400}, inside, &view);  // pokes out of the view on the right
    tap({450, 300});  // inside both
    tap({650, 300});  // child's part outside the mask
    EXPECT_EQ(inside.click, 1);
    // The second tap falls through to the element behind the mask, and the first did not.
    EXPECT_EQ(below.click, 1);
}

}  // namespace
}  // namespace eng::ui::test
