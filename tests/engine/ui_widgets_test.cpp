#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui_test_scene.h"

namespace eng::ui::test {
namespace {

// A vertical list: a 500 x 1000 viewport at (100, 400) over 3000 units of content
// with a button every 300 units.
struct UiScroll : UiTestScene {
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    Counts counts[10];
    UiScroll() {
        SceneObject& view = image("view", {100, 400, 500, 1000}).sceneObject();
        view.addComponent<Mask>();
        scroll = &view.addComponent<ScrollView>();
        SceneObject& c = world().create("content", &view.transform());
        content = &c.addComponent<RectTransform>();
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 3000});
        scroll->content = content;
        for (int i = 0; i < 10; ++i) button("item", {50, 3000 - 300.0f * (i + 1) + 50, 400, 200}, counts[i], &c);
    }
};

TEST_F(UiScroll, StartsAtTheTopAndClampsDrags) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    down(0, {300, 1300});
    moveTo(0, {300, 1100});  // pulling down past the top: nothing to show there
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    moveTo(0, {300, 1500});  // content up by 400 of 2000 scrollable
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.8f, 1e-4f);
    up(0);
    scroll->setVerticalNormalizedPosition(-3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_NEAR(content->canvasRect().y, 400, 1e-3f);  // bottom of the content on the view's bottom
}

TEST_F(UiScroll, APressThatScrolledBeyondTheToleranceIsNoClick) {
    // Item 0 spans y 2750..2950 of the content: 1150..1350 on the canvas at the top.
    struct Case { float dragUnits; int clicks; int ups; };
    // 0.04 of 2000 scrollable units is 80: 50 still clicks, 120 does not.
    for (Case c : {Case{0, 1, 1}, Case{50, 1, 1}, Case{120, 0, 1}}) {
        SCOPED_TRACE(c.dragUnits);
        scroll->setVerticalNormalizedPosition(1);
        Counts before = counts[0];
        down(0, {300, 1200});
        moveTo(0, {300, 1200 + c.dragUnits / 2});
        moveTo(0, {300, 1200 + c.dragUnits});
        up(0);
        EXPECT_EQ(counts[0].click - before.click, c.clicks);
        EXPECT_EQ(counts[0].up - before.up, c.ups);
    }
}

TEST_F(UiScroll, ItemsScrolledOutOfTheViewCannotBeHit) {
    // Item 3 spans canvas y 250..450 at the top position: mostly below the view's bottom (400).
    tap({300, 300});
    EXPECT_EQ(counts[3].click, 0);
    scroll->setVerticalNormalizedPosition(0.5f);  // content up by 1000: item 3 at 1250..1450
    EXPECT_EQ(counts[3].click, 0);
    tap({300, 1300});
    EXPECT_EQ(counts[3].click, 1);
}

struct UiSlider : UiTestScene {
    Slider* slider = nullptr;
    Image* fill = nullptr;
    std::vector<float> changes;
    UiSlider() {
        SceneObject& o = image("slider", {140, 900, 800, 100}).sceneObject();
        slider = &o.addComponent<Slider>();
        fill = &image("fill", {0, 0, 800, 100}, &o);
        fill->type = Image::Type::Filled;
        slider->fill = fill;
        slider->setRange(0, 10);
        slider->onValueChanged += [this](float v) { changes.push_back(v); };
    }
};

TEST_F(UiSlider, ClampsAndNotifiesOnlyOnChange) {
    struct Case { float set, value; bool notified; };
    for (Case c : {Case{4, 4, true}, Case{4, 4, false}, Case{-5, 0, true}, Case{15, 10, true}, Case{99, 10, false},
                   Case{NAN, 10, false}, Case{2.5f, 2.5f, true}}) {
        SCOPED_TRACE(c.set);
        size_t before = changes.size();
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_EQ(changes.size() - before, c.notified ? 1u : 0u);
        if (c.notified) {
            EXPECT_FLOAT_EQ(changes.back(), c.value);
        }
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.value / 10);
    }
    slider->setRange(0, 2);  // the value no longer fits: clamped and announced
    EXPECT_FLOAT_EQ(slider->value(), 2);
    EXPECT_FLOAT_EQ(changes.back(), 2);
    slider->setValueWithoutNotify(1);
    EXPECT_FLOAT_EQ(changes.back(), 2);
    slider->wholeNumbers = true;
    slider->setValue(1.6f);
    EXPECT_FLOAT_EQ(slider->value(), 2);
}

TEST_F(UiSlider, PressAndDragSetTheValue) {
    down(0, {140 + 600, 950});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    moveTo(0, {140 + 200, 950});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    moveTo(0, {0, 950});  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 0);
    up(0);
    slider->interactable = false;
    down(1, {140 + 400, 950});
    up(1);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

// UI properties are getter/setter pairs, so the engine's tweens drive them; on
// unscaled time they run while the game stands still.
using UiTween = UiTestScene;

TEST_F(UiTween, GroupFadesRunOnUnscaledTimeAtTimeScaleZero) {
    CanvasGroup& group = element("popup", {0, 0, 500, 500}).addComponent<CanvasGroup>();
    world().setTimeScale(0);
    tw.frame();
    tween::floatTo(world().tweens(), group.id(), [&] { return group.alpha(); }, [&](float a) { group.setAlpha(a); }, 0, 0.5f)
        .unscaled();
    tw.advance(0.25f);
    EXPECT_GT(group.alpha(), 0.05f);
    EXPECT_LT(group.alpha(), 0.95f);
    tw.advance(0.3f);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
}

}  // namespace
}  // namespace eng::ui::test
