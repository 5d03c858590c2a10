// Camera sizing on every screen shape, the bounds rectangle, zoom and shake,
// and the optional follow camera.
#include "engine/render/camera.h"
#include "engine/testing/test_world.h"
#include "player/bounds_rect.h"
#include "player/camera_script.h"
#include "player/player_camera_new.h"
#include "tests/player/hero_test_support.h"

namespace rs::testing {
namespace {

// The two counters go up from handlers attached before the camera is switched on, so they include
// what its start raises. Tests therefore compare against a count taken after make(), not against
// zero.
struct CameraRig : ::testing::Test {
    eng::testing::TestWorld tw;
    CameraScript* cs = nullptr;
    BoundsRect* bounds = nullptr;
    int boundsChanges = 0, aspectChanges = 0;

    // The camera is made on a screen of `screen` pixels with `targetHeight`.
    void make(eng::Vec2 screen, float targetHeight = 576, float startZoom = 0) {
        tw.world().input().setScreenSize(screen);
        eng::SceneObject& b = tw.world().create("bounds");
        bounds = &b.addComponent<BoundsRect>();
        eng::SceneObject& o = tw.world().create("camera");
        // The object stays inactive while its parts and fields are filled in, so the script starts
        // with its height, zoom and bounds in place. The screen size is set before that for the
        // same reason.
        o.setActive(false);
        o.setTag("MainCamera");
        o.addComponent<eng::Camera>();
        cs = &o.addComponent<CameraScript>();
        cs->targetHeight = targetHeight;
        cs->startZoom = startZoom;
        cs->cameraBounds = bounds;
        cs->onBoundsChanged += [this](CameraScript&) { ++boundsChanges; };
        cs->onAspectChanged += [this](CameraScript&) { ++aspectChanges; };
        o.setActive(true);
        tw.frame();
    }
    float half() { return cs->cam->orthographicSize(); }
};

TEST_F(CameraRig, TheVisibleWidthIsTheSameOnEveryScreenShape) {
    // The half-height at 9:16 is 576 / 200 = 2.88, which shows 2 * 2.88 * 0.5625 = 3.24 units
    // across. Other shapes keep that width: at 3:4 the half-height is 1.62 / 0.75 = 2.16, and at
    // 9:20 it is 1.62 / 0.45 = 3.6.
    struct Case {
        eng::Vec2 screen;
        float base;  // half-height
    } cases[] = {{{1080, 1920}, 2.88f}, {{1536, 2048}, 2.16f}, {{720, 1600}, 3.6f}};
    for (const Case& c : cases) {
        // Every pass adds another camera and bounds to the same world; cs and bounds point at the
        // newest pair, which is the one checked.
        make(c.screen);
        EXPECT_NEAR(cs->cachedOrtoSize, c.base, 1e-5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(2 * half() * cs->aspect(), 3.24f, 1e-5f);
        // With the second argument true the full 3 units are there after a single frame; the
        // bounds test below passes false and gets a gradual change.
        cs->Zoom(false, true);
        tw.frame();
        EXPECT_NEAR(half(), c.base + 3, 1e-5f) << "zoomed out";
    }
}

// A height of 1280 gives a half-height of 6.4 and a width of 2 * 6.4 * 0.5625 = 7.2, so the edges
// lie at 3.6 on each side, just past the 3.5 asked for.
TEST_F(CameraRig, TheShippedHeightShowsTheWholeSpawnAndPushBackBands) {
    make({1080, 1920}, 1280);
    const eng::Rect view = cs->cam->viewBounds();
    EXPECT_NEAR(view.width, 7.2f, 1e-4f);
    EXPECT_LT(view.x, -3.5f);
    EXPECT_GT(view.xMax(), 3.5f);
}

// Starting zoomed out by 3, the bounds are 2 * 5.88 = 11.76 high and 6.615 wide. Ten idle frames
// must raise no further change, while zooming in must raise some.
TEST_F(CameraRig, TheBoundsFollowTheViewAndAreOnlyRewrittenWhenOutOfStep) {
    make({1080, 1920}, 576, 3);
    EXPECT_NEAR(bounds->size.y, 2 * (2.88f + 3), 1e-4f);
    EXPECT_NEAR(bounds->size.x, bounds->size.y * 0.5625f, 1e-4f);
    EXPECT_EQ(cs->cameraUnzomedBounds.height, bounds->size.y);
    const int changes = boundsChanges;
    tw.frames(10);
    EXPECT_EQ(boundsChanges, changes) << "nothing changed";
    cs->Zoom(true, false);
    tw.advance(0.5f);
    EXPECT_GT(boundsChanges, changes);
    EXPECT_GT(cs->zoom, 0);
    EXPECT_LT(cs->zoom, 3);
    // Out-sine: past half way after half the time.
    EXPECT_LT(cs->zoom, 1.5f);
    tw.advance(0.6f);
    EXPECT_FLOAT_EQ(cs->zoom, 0);
    EXPECT_NEAR(bounds->size.y, 2 * 2.88f, 1e-4f);
}

TEST_F(CameraRig, AResizedWindowIsSizedAgain) {
    make({1080, 1920});
    // The count is taken after make() so that the one change expected below belongs to the resize
    // alone.
    const int before = aspectChanges;
    tw.world().input().setScreenSize({1536, 2048});
    tw.frame();
    EXPECT_EQ(aspectChanges, before + 1);
    EXPECT_NEAR(cs->cachedOrtoSize, 2.16f, 1e-5f);
}

TEST_F(CameraRig, AShakeMovesTheCameraAndReturnsItToRest) {
    make({1080, 1920});
    const eng::Vec3 rest = cs->transform().position();
    cs->Shake(shakes::kHeroDeath);
    tw.frames(3);
    EXPECT_NE(cs->transform().position(), rest);
    tw.advance(0.3f);
    // Compared exactly and not within a tolerance, so that a camera shaken many times cannot creep
    // away from its resting place.
    EXPECT_EQ(cs->transform().position(), rest);
}

// The target is assigned before the first frame, so the follow script has a hero from its first
// update. At 9:16 the half-width is halfHeight * 0.5625, and what is left of 5 units is the room
// the camera may drift in.
struct Follow : ::testing::Test {
    eng::testing::TestWorld tw;
    PlayerCameraNew* follow = nullptr;
    eng::SceneObject* target = nullptr;
    void make(float halfHeight) {
        tw.world().input().setScreenSize({1080, 1920});
        target = &tw.world().create("hero");
        eng::SceneObject& o = tw.world().create("camera");
        o.addComponent<eng::Camera>().setOrthographicSize(halfHeight);
        follow = &o.addComponent<PlayerCameraNew>();
        follow->m_player = target;
        tw.frame();
    }
    float camX() { return follow->transform().position().x; }
};

TEST_F(Follow, StaysCentredInTheDeadZoneAndDriftsTowardTheSideOutsideIt) {
    make(4);  // 2.25 units each side: 2.75 units of room left
    target->transform().setPosition({1, 0, 0});
    tw.frames(20);
    EXPECT_FLOAT_EQ(camX(), 0);
    target->transform().setPosition({3, 0, 0});
    tw.frames(200);
    EXPECT_NEAR(camX(), follow->m_maxOffset, 1e-3f);
    target->transform().setPosition({-2.25f, 0, 0});  // half way through the ramp
    tw.frames(200);
    EXPECT_NEAR(camX(), -follow->m_maxOffset * 0.5f, 1e-3f);
}

// Here 5 - 5.625 leaves -0.625 units of room. Used as it stands, that negative offset would send
// the camera left for a hero on the right. The camera starts at 1 so that ending at 0 shows it
// really returned to the centre.
TEST_F(Follow, WithNoRoomLeftTheCameraNeverMovesAgainstTheHero) {
    make(10);  // 5.6 units each side: wider than the 5 units it may show
    follow->transform().setPosition({1, 0, 0});
    target->transform().setPosition({2.5f, 0, 0});
    tw.frames(200);
    EXPECT_NEAR(camX(), 0, 1e-3f);
    EXPECT_LT(follow->m_maxOffset, 0);
}

}  // namespace
}  // namespace rs::testing
