// Touch counting and relative drag: the hero moves by the finger's movement,
// smoothed, inside the visible area less the side margin.
#include "engine/math/mathf.h"
#include "player/input_manager_new.h"
#include "tests/player/hero_test_support.h"

namespace rs::testing {
namespace {

// Sends touches to the hero's input, one frame per touch event, and compares the drag target and
// the hero's position with the finger's movement in world units. The input side counts fingers and
// raises start, drag and stop actions, which the counters here record. The steering side turns a
// drag into a target and moves the hero towards it over the following frames, so a test must let
// time pass before it checks the final position.
struct Steering : HeroWorld {
    int starts = 0, stops = 0, drags = 0;
    Steering() {
        InputManagerNew& in = *hero.input;
        in.onTouchStartAction += [this](const InputManagerNew::PointerData&, eng::Vec3) { ++starts; };
        in.onTouchStopAction += [this](const InputManagerNew::PointerData&, eng::Vec3) { ++stops; };
        in.onDragAction += [this](const InputManagerNew::PointerData&, eng::Vec3) { ++drags; };
    }
    // The world goes after this fixture's counters: a touch it ends on the way out must not reach them.
    ~Steering() override {
        InputManagerNew& in = *hero.input;
        in.onTouchStartAction.clear();
        in.onTouchStopAction.clear();
        in.onDragAction.clear();
    }
    void down(int id, eng::Vec2 at) {
        tw.touchDown(id, at);
        tw.frame();
    }
    void move(int id, eng::Vec2 at) {
        tw.touchMove(id, at);
        tw.frame();
    }
    void up(int id) {
        tw.touchUp(id);
        tw.frame();
    }
};

TEST_F(Steering, ASecondFingerNeitherRestartsNorStopsTheTouch) {
    down(0, {0.5f, 0.5f});
    EXPECT_TRUE(hero.input->IsTouching());
    down(1, {0.2f, 0.3f});
    up(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);
    // The count went 1, 2, 1. Start fires only on leaving zero and stop only on returning to it.
    EXPECT_EQ(hero.input->m_touchCount, 1);
    up(0);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(hero.input->IsTouching());
}

// The run's view is 7.2 units wide and 12.8 tall on a 9:16 screen: a finger
// crossing a tenth of the screen's width moves the hero 0.72 units, whatever
// the camera's zoom at that moment (this world's camera is zoomed out).
TEST_F(Steering, TheHeroMovesByTheFingersDisplacementNotToTheFinger) {
    const eng::Vec3 start = heroPos();
    down(0, {0.9f, 0.1f});  // far from the hero
    tw.frames(30);
    EXPECT_EQ(heroPos(), start) << "a press alone moves nothing";
    move(0, {0.8f, 0.15f});
    EXPECT_EQ(drags, 1);
    const eng::Vec3 target = start + eng::Vec3{-0.72f, -0.64f, 0};
    EXPECT_NEAR(steering().dragTargetObjPos.x, target.x, 1e-5f);
    EXPECT_NEAR(steering().dragTargetObjPos.y, target.y, 1e-5f);
    tw.advance(3);
    EXPECT_NEAR(heroPos().x, target.x, 1e-3f);
    EXPECT_NEAR(heroPos().y, target.y, 1e-3f);
}

TEST_F(Steering, ACameraStillZoomingMovesNothingAndAFingerBackWhereItStartedBringsTheHeroBack) {
    fixBounds({100, 100});
    const eng::Vec3 start = heroPos();
    hero.cameraScript->Zoom(true, false);  // as a run begins: a second of zooming in
    down(0, {0.5f, 0.8f});
    move(0, {0.6f, 0.7f});
    tw.advance(0.3f);
    move(0, {0.5f, 0.8f});  // back where it went down, the camera still changing
    tw.advance(2);
    EXPECT_NEAR(heroPos().x, start.x, 1e-4f);
    EXPECT_NEAR(heroPos().y, start.y, 1e-4f);
}

TEST_F(Steering, ASecondFingerNeverMovesTheHeroAndTakesOverFromWhereItIsWhenTheFirstLifts) {
    fixBounds({100, 100});
    const eng::Vec3 start = heroPos();
    down(0, {0.5f, 0.8f});
    down(1, {0.2f, 0.3f});
    move(1, {0.9f, 0.1f});
    tw.advance(1);
    EXPECT_EQ(heroPos(), start) << "the second finger dragged";
    up(0);
    EXPECT_TRUE(hero.input->IsTouching());
    move(1, {1.0f, 0.1f});  // a tenth of the width further right
    tw.advance(3);
    EXPECT_NEAR(heroPos().x, start.x + 0.72f, 1e-3f);
    EXPECT_NEAR(heroPos().y, start.y, 1e-3f);
}

TEST_F(Steering, EachFrameClosesATenthOfTheGapAtSixtyHertz) {
    // Bounds this wide keep clamping out of the measurement.
    fixBounds({100, 100});
    down(0, {0.5f, 0.5f});
    move(0, {0.6f, 0.5f});  // this frame already took its first tenth
    const float target = steering().dragTargetObjPos.x;
    const float before = heroPos().x;
    tw.frame();
    EXPECT_NEAR(heroPos().x - before, (target - before) * 0.1f, 1e-5f);
}

TEST_F(Steering, ClampedToTheBoundsLessTheSideMargin) {
    fixBounds({6, 10});
    player().transform().setPosition({1, 0, 0});
    down(0, {0.5f, 0.5f});
    move(0, {0.5f + 2 / 7.2f, 0.5f});  // two units to the right
    EXPECT_NEAR(steering().dragTargetObjPos.x, 3, 1e-4f);
    tw.advance(3);
    EXPECT_FLOAT_EQ(heroPos().x, 2);  // W/2 - offset
    move(0, {0.5f, 0.0f});            // far up: y stops at the top edge
    tw.advance(3);
    EXPECT_FLOAT_EQ(heroPos().y, 5);
}

TEST_F(Steering, LiftingTheFingerLeavesTheHeroShortOfTheTarget) {
    fixBounds({100, 100});
    down(0, {0.5f, 0.5f});
    move(0, {0.7f, 0.5f});
    // Six frames with the move itself, so about 0.9^6 = 0.53 of the gap is still open when the
    // finger lifts.
    tw.frames(5);
    up(0);
    const eng::Vec3 stopped = heroPos();
    tw.frames(30);
    EXPECT_EQ(heroPos(), stopped);
    EXPECT_LT(stopped.x, steering().dragTargetObjPos.x - 0.1f);
    EXPECT_FALSE(steering().isDragging);
}

TEST_F(Steering, ASlowdownHoldsTheSpeedAtATenthThenClimbsBackWhileDragging) {
    fixBounds({100, 100});
    steering().SlowdownTime(0.1f);
    steering().SlowdownTime(0.05f);  // the longer one stays
    EXPECT_FLOAT_EQ(steering().slowdownTimeLeft(), 0.1f);
    tw.frames(30);
    EXPECT_FLOAT_EQ(steering().slowdownTimeLeft(), 0.1f) << "counts down only while dragging";
    down(0, {0.5f, 0.5f});
    move(0, {0.9f, 0.5f});
    EXPECT_FLOAT_EQ(steering().currentDragSpeedMul, steering().maxSlowdownDragSpeedMul);
    tw.advance(0.1f);
    EXPECT_LE(steering().slowdownTimeLeft(), 0);
    tw.advance(0.5f);  // one unit per second of dragging
    // 0.1 plus half a second at one per second gives 0.6; the tolerance absorbs a frame or so of
    // timing. Another second would give 1.6, but the multiplier stops at 1.
    EXPECT_NEAR(steering().currentDragSpeedMul, 0.6f, 0.03f);
    tw.advance(1);
    EXPECT_FLOAT_EQ(steering().currentDragSpeedMul, 1);
}

TEST_F(Steering, DisabledSteeringIgnoresDragsAndResetEnablesIt) {
    player().DisableInput();
    const eng::Vec3 start = heroPos();
    down(0, {0.5f, 0.5f});
    move(0, {0.7f, 0.4f});
    tw.frames(20);
    EXPECT_EQ(heroPos(), start);
    // The finger is still down at this point, yet the reset leaves no drag running.
    player().ResetState(false);
    EXPECT_FALSE(steering().isDisabled);
    EXPECT_FALSE(steering().isDragging);
}

}  // namespace
}  // namespace rs::testing
