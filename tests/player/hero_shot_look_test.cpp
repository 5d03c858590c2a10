// What each hero weapon's shots look like, drawn side by side by the
// software renderer and compared with the committed image byte for byte:
// every weapon has colours of its own (a ring of flames is fire, not ice),
// the main weapon's shots stay the hero's cyan.
//
// After an intended change to the art: RUNESTORM_UPDATE_GOLDEN=1, then look
// at tests/player/golden/hero_shots.png before committing it.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/headless_platform.h"
#include "engine/render/art/art_builder.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/services/json.h"
#include "engine/testing/test_world.h"
#include "tests/engine/render_test_support.h"

namespace rs::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kRepo = fs::path(__FILE__).parent_path().parent_path().parent_path();

// The sprite each hero shot template shows, in the file's order, main shot first.
std::vector<std::string> shotSprites() {
    std::vector<std::string> out;
    const auto shots = eng::readJsonFile((kRepo / "data/templates/hero_shots.json").string());
    if (!shots) return out;
    for (const auto& [name, t] : shots->items()) {
        (void)name;
        out.push_back(t.value("sprite", std::string()));
    }
    return out;
}

TEST(HeroShotLook, EachWeaponsShotsHaveTheirOwnColours) {
    eng::SpriteLibrary lib;
    eng::art::loadArtDirectory((kRepo / "data/art").string(), lib);
    const std::vector<std::string> sprites = shotSprites();
    ASSERT_GE(sprites.size(), 10u);
    // Every weapon its own sprite (the frost fan shoots the main weapon's frost look, ice on purpose).
    std::set<std::string> distinct(sprites.begin(), sprites.end());
    EXPECT_EQ(distinct.size(), sprites.size());

    eng::HeadlessPlatform screen(40 * static_cast<int>(sprites.size()), 64);
    eng::testing::TestWorld tw;
    eng::World& w = tw.world();
    w.input().setScreenSize(screen.screenSize());
    eng::SceneObject& camObj = w.create("camera");
    camObj.setTag("MainCamera");
    eng::Camera& cam = camObj.addComponent<eng::Camera>();
    cam.setOrthographicSize(0.32f);  // 100 pixels per unit
    cam.setBackgroundColor({0.06f, 0.07f, 0.12f, 1});
    const float left = -0.2f * static_cast<float>(sprites.size()) + 0.2f;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const eng::Sprite* sprite = lib.find(sprites[i]);
        ASSERT_NE(sprite, nullptr) << sprites[i];
        eng::SceneObject& o = w.create(sprites[i]);
        o.transform().setPosition({left + 0.4f * static_cast<float>(i), 0, 0});
        o.addComponent<eng::SpriteRenderer>().setSprite(sprite);
    }
    tw.frame();

    eng::Renderer r(screen.sdlRenderer());
    r.renderWorld(w);
    eng::Image actual;
    ASSERT_TRUE(r.readPixels(actual));
    if (eng::testing::expectGoldenImage(actual, kRepo / "tests/player/golden/hero_shots.png", "hero_shots"))
        GTEST_SKIP() << "rewrote the golden image; look at it before committing";
}

}  // namespace
}  // namespace rs::testing
