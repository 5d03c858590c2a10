// The press-and-hold button: the pressed scale and the repeated clicks of a
// hold, counted on real time whatever the time scale.
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/custom_button.h"

namespace rs::testing {
namespace {

struct HeldButton : ::testing::Test {
    eng::testing::TestWorld tw;
    CustomButton* button = nullptr;
    std::vector<int> clickFrames;  // frame counts at each click
    int ups = 0;

    void SetUp() override {
        eng::World& w = tw.world();
        w.input().setScreenSize({1080, 1920});
        w.create("EventSystem").addComponent<eng::ui::EventSystem>();
        eng::SceneObject& canvas = w.create("Canvas");
        canvas.addComponent<eng::ui::Canvas>();
        canvas.addComponent<eng::ui::RectTransform>();
        eng::SceneObject& b = w.create("btn", &canvas.transform());
        b.addComponent<eng::ui::RectTransform>().place({0.5f, 0.5f}, {400, 200});
        b.addComponent<eng::ui::Image>();
        b.transform().setLocalScale({2, 2, 1});
        button = &b.addComponent<CustomButton>();
        button->isRepeatable = true;
        button->scaleOnPressed = true;
        button->onClick.add([this] { clickFrames.push_back(static_cast<int>(tw.world().time().frameCount)); });
        button->onUp.add([this] { ++ups; });
        tw.frame();
    }
    void press() { tw.touchDown(0, {0.5f, 0.5f}); }
    void release() { tw.touchUp(0); }
    // Holds for `frames` frames from the press; clicks counted while held only.
    int hold(int frames) {
        clickFrames.clear();
        press();
        tw.frames(frames);
        const size_t held = clickFrames.size();
        release();
        tw.frame();
        return static_cast<int>(held);
    }
};

TEST_F(HeldButton, OneSecondHeldRepeatsFiveTimesFromAboutSixTenthsOnAndClicksOnRelease) {
    const int start = static_cast<int>(tw.world().time().frameCount) + 1;  // the frame the press lands in
    EXPECT_EQ(hold(60), 5);
    ASSERT_EQ(clickFrames.size(), 6u);  // and the ordinary click of the release
    const int first = clickFrames[0] - start;
    EXPECT_GE(first, 34);  // 0.5 s, then 0.1 s, at 60 Hz
    EXPECT_LE(first, 36);
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(clickFrames[i] - clickFrames[i - 1], 6) << i;
    EXPECT_EQ(ups, 1);
}

TEST_F(HeldButton, SlowMotionAndAStoppedGameRepeatOnRealTime) {
    const int normal = hold(60);
    for (float scale : {0.1f, 0.0f}) {
        tw.world().setTimeScale(scale);
        tw.frame();
        EXPECT_EQ(hold(60), normal) << scale;
    }
}

TEST_F(HeldButton, AShortTapNeverRepeatsAndTheRepeatRemainderCarriesToTheNextHold) {
    EXPECT_EQ(hold(20), 0);
    EXPECT_EQ(clickFrames.size(), 1u);  // the tap's own click
    // 0.5 s, then the first repeat countdown runs down part way...
    EXPECT_EQ(hold(33), 0);
    // ...so the next hold's first repeat comes that much sooner than 0.6 s.
    const int start = static_cast<int>(tw.world().time().frameCount) + 1;
    hold(40);
    ASSERT_FALSE(clickFrames.empty());
    EXPECT_LT(clickFrames[0] - start, 34);
}

TEST_F(HeldButton, ANonInteractableHoldCountsButFiresUntilEnabledMidHold) {
    button->Disable();
    press();
    tw.frames(45);
    EXPECT_TRUE(clickFrames.empty());
    EXPECT_TRUE(button->isDown);
    button->Enable();  // affordable again: the running countdown goes on
    tw.frames(3);
    EXPECT_EQ(clickFrames.size(), 1u);
    release();
    tw.frame();
}

TEST_F(HeldButton, PressedScaleAndItsReturnByReleaseDisableAndCut) {
    eng::Transform& t = button->sceneObject().transform();
    press();
    tw.frame();
    EXPECT_FLOAT_EQ(t.localScale().x, 2 * CustomButton::kPressedScale);
    EXPECT_FLOAT_EQ(t.localScale().y, 2 * CustomButton::kPressedScale);
    release();
    tw.frame();
    EXPECT_FLOAT_EQ(t.localScale().x, 2);

    press();
    tw.frame();
    button->CutRepeatClick();
    EXPECT_FALSE(button->isDown);
    EXPECT_FLOAT_EQ(t.localScale().x, 2);
    const size_t before = clickFrames.size();
    tw.frames(60);
    EXPECT_EQ(clickFrames.size(), before);  // cut: no more repeats while still held
    EXPECT_TRUE(button->interactable);
    release();
    tw.frame();

    press();
    tw.frame();
    button->Disable();
    EXPECT_FLOAT_EQ(t.localScale().x, 2);
    EXPECT_FALSE(button->interactable);
    release();
    tw.frame();
    EXPECT_FLOAT_EQ(t.localScale().x, 2);  // released while not interactable: scale untouched
}

TEST_F(HeldButton, DeactivatedWhileHeldItStopsAndComesBackAtRest) {
    press();
    tw.frame();
    button->sceneObject().setActive(false);
    EXPECT_FALSE(button->isDown);
    EXPECT_FLOAT_EQ(button->sceneObject().transform().localScale().x, 2);
    release();
    tw.frame();
    button->sceneObject().setActive(true);
    tw.frames(60);
    EXPECT_TRUE(clickFrames.empty());
}

}  // namespace
}  // namespace rs::testing
