// Camera: screen pixels to world units and back on portrait 9:16 and 3:4
// screens, the view bounds, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/test_world.h"

namespace eng {
namespace {

struct ScreenCase {
    Vec2 screen;
    Vec2 pixel;
    Vec2 world;  // camera at (1, -2), orthographic size 4.8
};

const ScreenCase kScreenCases[] = {
    // 540 × 960 (9:16): 100 px per unit, 2.7 units either side.
    {{540, 960}, {270, 480}, {1, -2}},
    {{540, 960}, {0, 0}, {1 - 2.7f, -2 + 4.8f}},
    {{540, 960}, {540, 960}, {1 + 2.7f, -2 - 4.8f}},
    {{540, 960}, {370, 380}, {2, -1}},
    // 1080 × 1920: same view, 200 px per unit.
    {{1080, 1920}, {740, 760}, {2, -1}},
    // 768 × 1024 (3:4): 1024 / 9.6 px per unit, 3.6 units either side.
    {{768, 1024}, {0, 0}, {1 - 3.6f, -2 + 4.8f}},
    {{768, 1024}, {768, 512}, {1 + 3.6f, -2}},
    {{768, 1024}, {384, 1024}, {1, -2 - 4.8f}},
};

TEST(render_Camera, ScreenToWorldAndBackOnPortraitScreens) {
    testing::TestWorld tw;
    SceneObject& o = tw.world().create("cam");
    o.transform().setPosition({1, -2, -10});
    auto& cam = o.addComponent<Camera>();
    cam.setOrthographicSize(4.8f);
    for (const ScreenCase& c : kScreenCases) {
        tw.world().input().setScreenSize(c.screen);
        Vec3 w = cam.screenToWorld(c.pixel);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f) << c.screen.x << "x" << c.screen.y << " at " << c.pixel.x << "," << c.pixel.y;
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_EQ(w.z, 0.0f) << "depth 0";
        Vec2 back = cam.worldToScreen(Vec3(c.world, 0));
        EXPECT_NEAR(back.x, c.pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-2f);
    }
}

TEST(render_Camera, ViewBoundsFollowAspectSizeAndPosition) {
    testing::TestWorld tw;
    SceneObject& o = tw.world().create("cam");
    auto& cam = o.addComponent<Camera>();
    cam.setOrthographicSize(5);
    tw.world().input().setScreenSize({768, 1024});
    EXPECT_NEAR(cam.aspect(), 0.75f, 1e-6f);
    Rect b = cam.viewBounds();
    EXPECT_NEAR(b.x, -3.75f, 1e-5f);
    EXPECT_NEAR(b.width, 7.5f, 1e-5f);
    EXPECT_NEAR(b.height, 10, 1e-5f);

    // A shake is just the transform moving: the view moves with it.
    o.transform().setPosition({0.25f, 0.5f, 0});
    EXPECT_NEAR(cam.viewBounds().y, -4.5f, 1e-5f);
    EXPECT_NEAR(cam.screenToWorld({384, 512}).x, 0.25f, 1e-5f);
}

TEST(render_Camera, MainIsTheFirstActiveCameraTaggedMainCamera) {
    testing::TestWorld tw;
    World& w = tw.world();
    EXPECT_EQ(Camera::main(w), nullptr);
    w.create("untagged").addComponent<Camera>();
    EXPECT_EQ(Camera::main(w), nullptr);
    SceneObject& a = w.create("a");
    a.setTag("MainCamera");
    auto& first = a.addComponent<Camera>();
    SceneObject& b = w.create("b");
    b.setTag("MainCamera");
    auto& second = b.addComponent<Camera>();
    EXPECT_EQ(Camera::main(w), &first);
    a.setActive(false);
    EXPECT_EQ(Camera::main(w), &second);
}

// main() answers from the cameras switched on; it must still answer as a scan
// of the scene in object order would, whatever order they came on in.
TEST(render_Camera, MainFollowsCamerasSwitchedOnAndOffAndGone) {
    testing::TestWorld tw;
    World& w = tw.world();
    testing::TestWorld other;  // a camera of another world is never the answer
    other.world().create("elsewhere").setTag("MainCamera");
    other.world().findByName("elsewhere")->addComponent<Camera>();
    auto tagged = [&](const char* name) -> SceneObject& {
        SceneObject& o = w.create(name);
        o.setTag("MainCamera");
        return o;
    };
    SceneObject& early = tagged("early");  // its camera comes last
    Camera& a = tagged("a").addComponent<Camera>();
    SceneObject& b = tagged("b");
    Camera& second = b.addComponent<Camera>();
    EXPECT_EQ(Camera::main(w), &a);
    a.setEnabled(false);
    EXPECT_EQ(Camera::main(w), &second);
    a.setEnabled(true);
    EXPECT_EQ(Camera::main(w), &a);
    Camera& late = early.addComponent<Camera>();
    EXPECT_EQ(Camera::main(w), &late) << "object order, not the order they came on";
    Camera& sameObject = b.addComponent<Camera>();
    w.destroy(late);
    w.destroy(a.sceneObject());
    tw.frame();
    EXPECT_EQ(Camera::main(w), &second) << "a camera destroyed, then its object";
    second.setEnabled(false);
    EXPECT_EQ(Camera::main(w), &sameObject);
    w.destroy(b);
    tw.frame();
    EXPECT_EQ(Camera::main(w), nullptr);
    EXPECT_NE(Camera::main(other.world()), nullptr);
}

}  // namespace
}  // namespace eng
