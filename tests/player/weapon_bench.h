/*
 * Supplies the world, the shot templates and the helpers that weapon and shot tests share. The
 * constructor registers a builder per shot kind and creates the object that live shots are
 * parented to; weapons made here fire into that same object. Because of this shared parent, the
 * shots of one volley can be told apart by comparing its children before and after the call.
 */
#pragma once
// A bench for weapons and shots without a hero: shot templates built in code,
// a weapon object to fire from, and the shots each volley made.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "player/auto_aim_bullet.h"
#include "player/bullet_script.h"
#include "player/circular_bullet.h"
#include "player/sine_bullet.h"
#include "player/stopping_bullet.h"
#include "tests/player/hero_test_support.h"

namespace rs::testing {

struct WeaponBench : ::testing::Test {
    eng::testing::TestWorld tw;
    eng::SceneObject* bullets = nullptr;

    WeaponBench() {
        auto& lib = tw.world().templates();
        lib.registerBuilder("plain", [](eng::SceneObject& o, const eng::Json&) { shotBody<BulletScript>(o); });
        lib.registerBuilder("sine", [](eng::SceneObject& o, const eng::Json&) { shotBody<SineBullet>(o); });
        lib.registerBuilder("orbit", [](eng::SceneObject& o, const eng::Json&) { shotBody<CircularBullet>(o); });
        lib.registerBuilder("stopping", [](eng::SceneObject& o, const eng::Json&) { shotBody<StoppingBullet>(o); });
        lib.registerBuilder("autoaim", [](eng::SceneObject& o, const eng::Json&) { shotBody<AutoAimBullet>(o); });
        bullets = &tw.world().create("bullets");
        tw.frame();
    }
    template <class S>
    static S& shotBody(eng::SceneObject& o) {
        o.addComponent<eng::CircleCollider2D>().radius = 0.1f;
        return o.addComponent<S>();
    }
    eng::World& world() { return tw.world(); }
    template <class S = BulletScript>
    S* shotTemplate(const char* kind) {
        // This is the component on the template, not a live shot. The kind must be one of the
        // names registered in the constructor.
        return world().templates().get(kind)->getComponent<S>();
    }

    template <class W>
    W& weapon(const char* shotKind, eng::Vec3 at = {0, 0, 0}) {
        eng::SceneObject& o = world().create("weapon");
        o.transform().setPosition(at);
        W& w = o.addComponent<W>();
        w.bullet = shotTemplate(shotKind);
        w.bulletParent = bullets;
        return w;
    }

    // The shots under the bullet parent, oldest first.
    std::vector<BulletScript*> shots() {
        std::vector<BulletScript*> out;
        bullets->getComponentsInChildren(out);
        return out;
    }
    // The shots a call made.
    template <class F>
    std::vector<BulletScript*> fired(F&& fire) {
        const size_t before = shots().size();
        fire();
        std::vector<BulletScript*> all = shots();
        // New shots are appended, so the tail is the volley: 2 before and 5 after returns the last
        // 3. The min keeps the start in range if the call leaves fewer shots than before. Older
        // shots must stay in place during the call, since the split goes by position.
        return {all.begin() + static_cast<long>(std::min(before, all.size())), all.end()};
    }
    // In degrees, with straight up at 90.
    static float heading(const BulletScript& s) { return eng::mathf::angleOf(s.bulletVel); }
};

}  // namespace rs::testing
