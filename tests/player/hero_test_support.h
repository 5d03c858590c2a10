#pragma once
// Hero test helpers: the shipped data with the hero's share of the run scene
// (camera, touch input, sounds, the hero) in a TestWorld, a test enemy that
// records what it is dealt, and small templates built in code.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/core_data.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "player/bounds_rect.h"
#include "player/camera_script.h"
#include "player/drag_input_receiver.h"
#include "player/enemy.h"
#include "player/hero_scene.h"
#include "player/main_weapon_script.h"
#include "player/player_script.h"

namespace rs::testing {

inline std::string heroDataDir() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string();
}

// An enemy that takes what it is dealt, or refuses it, and remembers.
class TestEnemy : public eng::ComponentT<TestEnemy, EnemyScript> {
public:
    bool accepts = true;
    std::vector<float> hits;
    std::vector<float> slows;
    bool TakeDamage(float damage, bool /*force*/) override {
        hits.push_back(damage);
        return accepts;
    }
    void SlowEnemy(float time) override { slows.push_back(time); }
};

// Keeps an enemy where the test put it, whatever its own movement would be.
template <class E>
void holdStill(E& e) {
    if constexpr (requires { e.speed; }) e.speed = 0;
    if constexpr (requires { e.moveWithMap; }) e.moveWithMap = false;
}

// Calls `fn` on every physics step, after the components made before it.
class StepProbe : public eng::ComponentT<StepProbe> {
public:
    std::function<void()> fn;
    void onPhysicsStep() override {
        if (fn) fn();
    }
};

// A 1080 x 1920 (9:16) screen, the shipped data, and the hero's scene.
struct HeroWorld : ::testing::Test {
    eng::testing::TestWorld tw;
    HeroScene hero;

    explicit HeroWorld(eng::Vec2 screen = {1080, 1920}) {
        tw.world().input().setScreenSize(screen);
        EXPECT_TRUE(loadCoreData(tw.assets(), heroDataDir(), &tw.prefs(), &tw.clock()));
        hero = buildHeroScene(tw.world(), nullptr, nullptr, heroDataDir());
        tw.frame();
    }

    eng::World& world() { return tw.world(); }
    PlayerScript& player() { return *hero.player; }
    DragInputReceiver& steering() { return *player().inputReceiver; }
    MainWeaponScript& mainWeapon() { return *player().mainWeaponScript; }
    eng::Vec3 heroPos() { return player().transform().position(); }

    // Where a normalised screen point lies in the world now.
    eng::Vec3 worldAt(eng::Vec2 normalized) {
        const eng::Vec2 s = world().input().screenSize();
        return hero.camera->screenToWorld({normalized.x * s.x, normalized.y * s.y});
    }
    // Fixed bounds instead of the camera's view.
    void fixBounds(eng::Vec2 size) {
        hero.cameraScript->cameraBounds.reset();
        hero.bounds->size = size;
    }
    eng::SceneObject& enemyAt(eng::Vec3 at, float radius = 0.4f, TestEnemy** out = nullptr) {
        eng::SceneObject& o = world().create("enemy");
        o.setTag("Enemy");
        o.transform().setPosition(at);
        o.addComponent<eng::CircleCollider2D>().radius = radius;
        TestEnemy& e = o.addComponent<TestEnemy>();
        holdStill(e);
        if (out) *out = &e;
        return o;
    }
};

}  // namespace rs::testing
