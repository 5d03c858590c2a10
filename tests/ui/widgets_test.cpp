// The tween recipes, the tip bounce, the text cycler, the hiding panel and
// the scroll-view helpers, on a bare world.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui/buttoned_scroll_rect.h"
#include "ui/change_text.h"
#include "ui/hide_panel.h"
#include "ui/scroll_view_script.h"
#include "ui/tip_no_energy.h"
#include "ui/tweens.h"

namespace rs::testing {
namespace {

// Drives small interface parts in a TestWorld that holds only what each test creates, advancing
// time by hand and reading back scales, texts and scroll positions. The tween tests sample the
// scale at the moments where a leg of the movement should end. The scrolling tests build on Pages,
// which adds a canvas, a viewport and a wide strip, and they move it both by direct calls and by
// simulated touches.
struct Widgets : ::testing::Test {
    eng::testing::TestWorld tw;
    eng::World& w() { return tw.world(); }
    eng::Vec3 scaleOf(eng::SceneObject& o) { return o.transform().localScale(); }
};

TEST_F(Widgets, JellyHitPassesTallThenWideThenRests) {
    eng::SceneObject& o = w().create("icon");
    Tweens::JellyHit(o);
    tw.advance(0.2f);
    EXPECT_NEAR(scaleOf(o).x, 0.6f, 1e-3f);
    EXPECT_NEAR(scaleOf(o).y, 1.5f, 1e-3f);
    tw.advance(0.2f);
    EXPECT_NEAR(scaleOf(o).x, 1.4f, 1e-3f);
    EXPECT_NEAR(scaleOf(o).y, 0.7f, 1e-3f);
    // The last leg gets 0.25 s, a little more than the sampled 0.2 s steps, so the tween has
    // surely ended when its rest and its removal are checked.
    tw.advance(0.25f);
    EXPECT_NEAR(scaleOf(o).x, 1, 1e-4f);
    EXPECT_NEAR(scaleOf(o).y, 1, 1e-4f);
    EXPECT_FALSE(w().tweens().isTweening(o.id()));
}

TEST_F(Widgets, ThrobSwellsAndComesBackForEver) {
    eng::SceneObject& o = w().create("pickup");
    Tweens::ThrobForever(o, 1.1f, 1.2f);
    // Several passes show that the loop neither stops nor drifts away from scale 1.
    for (int pass = 0; pass < 5; ++pass) {
        tw.advance(0.2f);
        EXPECT_NEAR(scaleOf(o).x, 1.1f, 1e-2f) << pass;
        EXPECT_NEAR(scaleOf(o).y, 1.2f, 1e-2f) << pass;
        tw.advance(0.2f);
        EXPECT_NEAR(scaleOf(o).x, 1, 1e-2f) << pass;
    }
    EXPECT_TRUE(w().tweens().isTweening(o.id()));
}

TEST_F(Widgets, SqueezeSwellsXThenYAndSpringsBackToTheStartScale) {
    eng::SceneObject& o = w().create("enemy");
    // An uneven start scale shows that the swell is relative: 2 x 1.2 = 2.4 in x and 3 x 1.2 = 3.6
    // in y, and that the rest is the start scale, not 1.
    o.transform().setLocalScale({2, 3, 1});
    auto [x, y] = Tweens::Squeeze(o, 1, 1, 2, 3);
    tw.frames(3);  // 0.05 s: X is at its swell, Y has not moved
    EXPECT_NEAR(scaleOf(o).x, 2 * 1.2f, 1e-2f);
    EXPECT_NEAR(scaleOf(o).y, 3, 1e-3f);
    // Three more frames make 0.1 s in all, the moment of the swell in y.
    tw.frames(3);
    EXPECT_NEAR(scaleOf(o).y, 3 * 1.2f, 2e-2f);
    tw.advance(1);
    EXPECT_NEAR(scaleOf(o).x, 2, 1e-3f);
    EXPECT_NEAR(scaleOf(o).y, 3, 1e-3f);
    EXPECT_FALSE(x.active());
    EXPECT_FALSE(y.active());
}

TEST_F(Widgets, TheNoEnergyTipBouncesOnRealTimeEachTimeItShows) {
    eng::SceneObject& tip = w().create("tip_noEnergy");
    tip.addComponent<Tip_noEnergy>();
    w().setTimeScale(0);  // the menu's tips move even with the game stopped
    tw.frames(2);
    EXPECT_NEAR(scaleOf(tip).x, Tip_noEnergy::kBounceScale, 1e-3f);
    tw.advance(0.25f);
    EXPECT_NEAR(scaleOf(tip).x, 1, 1e-4f);
    // Hiding and showing must start the bounce afresh; a bounce that ran only at creation would
    // leave the scale at 1.
    tip.setActive(false);
    tip.setActive(true);
    tw.frames(2);
    EXPECT_NEAR(scaleOf(tip).x, Tip_noEnergy::kBounceScale, 1e-3f);
}

TEST_F(Widgets, TheTextCyclerWrapsAndResets) {
    eng::SceneObject& o = w().create("hint");
    auto& text = o.addComponent<eng::ui::Text>();
    auto& cycler = o.addComponent<ChangeText>();
    cycler.m_text = &text;
    cycler.allTexts = {"a", "b", "c"};
    std::string seen;
    // Five calls on three texts go once round and on to the second again.
    for (int i = 0; i < 5; ++i) {
        cycler.ChangeTheText();
        seen += text.text();
    }
    EXPECT_EQ(seen, "abcab");
    // Reset shows the first text but leaves nextText at 0, so the next call shows "a" once more
    // before the cycle moves on.
    cycler.reset();
    EXPECT_EQ(text.text(), "a");
    EXPECT_EQ(cycler.nextText, 0);
    cycler.ChangeTheText();
    EXPECT_EQ(text.text(), "a");
    cycler.allTexts.clear();
    cycler.ChangeTheText();  // nothing to show: the label keeps its text
    EXPECT_EQ(text.text(), "a");
}

TEST_F(Widgets, HidePanelHidesItsOwnObjectOnly) {
    eng::SceneObject& panel = w().create("panel");
    eng::SceneObject& close = w().create("close", &panel.transform());
    // The component sits on the child, so the parent staying active shows that it does not reach
    // up the hierarchy.
    close.addComponent<HidePanel>().DeActive();
    EXPECT_FALSE(close.activeSelf());
    EXPECT_TRUE(panel.activeSelf());
}

// A 1000-unit viewport over a 3000-unit strip of three pages.
struct Pages : Widgets {
    eng::ui::ScrollView* view = nullptr;
    eng::ui::RectTransform* content = nullptr;
    std::vector<eng::ui::RectTransform*> entries;
    void SetUp() override {
        w().input().setScreenSize({1000, 1000});
        w().create("EventSystem").addComponent<eng::ui::EventSystem>();
        eng::SceneObject& canvas = w().create("Canvas");
        auto& c = canvas.addComponent<eng::ui::Canvas>();
        // The same size as the screen, so one canvas unit is one pixel and the middle of the view
        // is at 500.
        c.referenceResolution = {1000, 1000};
        canvas.addComponent<eng::ui::RectTransform>();
        eng::SceneObject& viewport = w().create("Scroll", &canvas.transform());
        viewport.addComponent<eng::ui::RectTransform>().stretch();
        viewport.addComponent<eng::ui::Image>();
        view = &viewport.addComponent<eng::ui::ScrollView>();
        view->horizontal = true;
        view->vertical = false;
        eng::SceneObject& strip = w().create("Content", &viewport.transform());
        content = &strip.addComponent<eng::ui::RectTransform>();
        // Anchor and pivot both lie on the left edge, so the strip's position is that of its left
        // end, and it starts with the first page in view.
        content->setAnchors({0, 0}, {0, 1});
        content->setPivot({0, 0.5f});
        content->setSizeDelta({3000, 0});
        view->content = content;
        for (int i = 0; i < 6; ++i) {
            eng::SceneObject& e = w().create("entry", &strip.transform());
            auto& rt = e.addComponent<eng::ui::RectTransform>();
            rt.setAnchors({0, 0.5f}, {0, 0.5f});
            rt.setSizeDelta({200, 200});
            // Centres fall at 250, 750, 1250, 1750, 2250 and 2750, two entries to each page.
            rt.setAnchoredPosition({250 + 500.0f * i, 0});
            entries.push_back(&rt);
        }
        tw.frame();
    }
};

TEST_F(Pages, ScrollToCentresAnEntryAsFarAsTheContentAllows) {
    auto& helper = view->sceneObject().addComponent<ScrollViewScript>();
    helper.content = content;
    helper.ScrollTo(*entries[3]);  // centre at 1750: the strip starts at -1250
    // The strip can travel 3000 - 1000 = 2000 units, so a shift of 1250 is 0.625 of the range.
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 1250.0f / 2000, 1e-4f);
    const eng::Rect e = entries[3]->canvasRect();
    EXPECT_NEAR(e.x + e.width / 2, 500, 0.5f);
    helper.ScrollTo(*entries[0]);  // would need the strip right of the view's edge: clamped
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0, 1e-4f);
    // The centre at 2750 would need a shift of 2250, past the 2000 there are, so it stops at the
    // end.
    helper.ScrollTo(*entries[5]);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(Pages, ADragSnapsToTheNextPageInItsDirectionAndButtonsTurnPages) {
    auto& pager = view->sceneObject().addComponent<ButtonedScrollRect>();
    tw.frame();
    EXPECT_EQ(pager.pageCount(), 3);
    EXPECT_EQ(pager.currentPage(), 0);
    // Each drag starts from the page the one before it left. The short one, 0.03 of the screen,
    // stays on page 1; a long one of 0.8 still turns a single page; and the last finds no page
    // after 2.
    const struct {
        float from, to;  // normalised screen x of the drag
        int page;
    } drags[] = {{0.8f, 0.6f, 1}, {0.5f, 0.47f, 1}, {0.3f, 0.6f, 0}, {0.9f, 0.1f, 1}, {0.9f, 0.1f, 2}, {0.9f, 0.1f, 2}};
    for (const auto& d : drags) {
        tw.touchDown(0, {d.from, 0.5f});
        tw.frame();
        // The finger moves in four steps with a frame after each, so the drag is seen as a
        // movement and not as one jump.
        for (int i = 1; i <= 4; ++i) {
            tw.touchMove(0, {d.from + (d.to - d.from) * float(i) / 4, 0.5f});
            tw.frame();
        }
        tw.touchUp(0);
        tw.frames(2);
        EXPECT_EQ(pager.currentPage(), d.page) << d.from << " -> " << d.to;
        // Three pages rest at 0, 0.5 and 1 of the scroll range.
        EXPECT_NEAR(view->horizontalNormalizedPosition(), d.page / 2.0f, 1e-4f);
    }
    pager.PreviousPage();
    EXPECT_EQ(pager.currentPage(), 1);
    pager.PreviousPage();
    // One call more than there are pages to go back: 2 to 1 to 0, then it stays at 0.
    pager.PreviousPage();
    EXPECT_EQ(pager.currentPage(), 0);
    pager.NextPage();
    EXPECT_EQ(pager.currentPage(), 1);
}

}  // namespace
}  // namespace rs::testing
