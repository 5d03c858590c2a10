// A small known scene drawn by the software renderer must match the committed
// PNG byte for byte: generated sprites, a tinted one, a flipped one, a sliced
// one, a rotated one, additive blending over others, and sorting layers and
// orders that disagree with creation order.
//
// To regenerate after an intended change: RUNESTORM_UPDATE_GOLDEN=1, then look
// at the image before committing it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/testing/test_world.h"
#include "tests/engine/render_test_support.h"

namespace eng {
namespace {

const char* kArt = R"({
  "palette": {"ink": "#101018", "red": "#D03030", "gold": "#FFD23F", "blue": "#3060D0"},
  "sprites": [
    {"name": "g_block", "size": [40, 40], "layers": [
      {"shape": "rect", "at": [20, 20], "w": 34, "h": 34, "corner": 6,
       "fill": {"linear": {"angle": 90, "stops": [[0, "#F0F0F0"], [1, "#909090"]]}}, "outline": {"width": 2, "color": "$ink"}}]},
    {"name": "g_arrow", "size": [30, 40], "layers": [
      {"shape": "polygon", "points": [[15, 2], [28, 20], [19, 20], [19, 38], [11, 38], [11, 20], [2, 20]], "fill": "$red",
       "outline": {"width": 1.5, "color": "$ink"}}]},
    {"name": "g_star", "size": [32, 32], "layers": [
      {"shape": "star", "at": [16, 16], "points": 5, "r": 15, "inner": 6, "fill": "$gold"}]},
    {"name": "g_glow", "size": [32, 32], "layers": [
      {"shape": "circle", "at": [16, 16], "r": 16, "fill": {"radial": {"stops": [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]]}}}]},
    {"name": "g_frame", "size": [24, 24], "slice": 8, "layers": [
      {"shape": "rect", "at": [12, 12], "w": 22, "h": 22, "corner": 6, "fill": "$blue", "outline": {"width": 1.5, "color": "$gold"}}]}
  ]
})";

TEST(render_Golden, KnownSceneMatchesTheCommittedImage) {
    SpriteLibrary lib;
    testing::addArt(lib, kArt);
    HeadlessPlatform screen(160, 120);
    testing::TestWorld tw;
    World& w = tw.world();
    w.input().setScreenSize(screen.screenSize());

    SceneObject& camObj = w.create("camera");
    camObj.setTag("MainCamera");
    auto& cam = camObj.addComponent<Camera>();
    cam.setOrthographicSize(0.6f);  // 100 pixels per unit on a 120-pixel-high screen
    cam.setBackgroundColor({0.1f, 0.12f, 0.2f, 1});

    auto place = [&](const char* sprite, Vec2 at, const char* layer, int order) -> SpriteRenderer& {
        SceneObject& o = w.create(sprite);
        o.transform().setPosition(Vec3(at, 0));
        auto& sr = o.addComponent<SpriteRenderer>();
        sr.setSprite(lib.find(sprite));
        sr.setSortingLayer(layer);
        sr.setSortingOrder(order);
        return sr;
    };
    // Created front to back; the layers and orders put them back to front.
    place("g_glow", {-0.35f, 0.05f}, "Effects", 0).setAdditive(true);
    place("g_star", {-0.35f, 0.05f}, "Default", 2);
    place("g_block", {-0.45f, 0.1f}, "Default", 1);
    place("g_block", {0.05f, 0.1f}, "Default", 1).setColor({0.4f, 1, 0.5f, 1});  // tinted green
    place("g_arrow", {0.5f, 0.15f}, "Default", 0).setFlipY(true);
    SpriteRenderer& rot = place("g_arrow", {0.25f, 0.15f}, "Default", 0);
    rot.transform().setZAngle(-45);
    SpriteRenderer& frame = place("g_frame", {0, -0.38f}, "Background", 0);
    frame.setDrawMode(SpriteDrawMode::Sliced);
    frame.setSize({1.4f, 0.36f});
    place("g_star", {0.55f, -0.38f}, "Foreground", 0).setColor({1, 1, 1, 0.5f});
    tw.frame();

    Renderer r(screen.sdlRenderer());
    r.renderWorld(w);
    Image actual;
    ASSERT_TRUE(r.readPixels(actual));

    if (testing::expectGoldenImage(actual, testing::testsDir() + "/golden/render_scene.png", "render_scene"))
        GTEST_SKIP() << "rewrote the golden image; look at it before committing";
}

}  // namespace
}  // namespace eng
