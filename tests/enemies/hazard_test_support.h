#pragma once
// Shared set-up for the hazard tests: a TestWorld with the shipped hazard
// content installed (templates, animators, tuning, art), a stand-in hero that
// dies on contact with anything tagged as an enemy shot (the hero's contact
// rule), steering that records slow-downs, and frame helpers.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/player_script.h"
#include "util/sound_manager.h"
#include "enemies/hazards/hazard_links.h"
#include "enemies/hazards/hazard_templates.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/art/art_builder.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"

namespace rs::testing {

inline constexpr float kFrame = eng::testing::TestWorld::kFrame;

inline std::string hazardDataDir() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string();
}

// The shipped art, once per process (sprites live as long as the process).
inline void loadShippedArt() {
    static const bool loaded = [] {
        eng::art::loadArtDirectory(hazardDataDir() + "/art", eng::SpriteLibrary::shared());
        return true;
    }();
    (void)loaded;
}

// Counts the physics steps of the world.
struct StepCounter : eng::ComponentT<StepCounter> {
    int steps = 0;
    void onPhysicsStep() override { ++steps; }
};

// Steering that keeps the longer slow-down and counts it down every frame.
struct FakeSteering : eng::ComponentT<FakeSteering>, SlowdownReceiver {
    std::vector<int> calls;  // the physics step of each call
    float slowdownTimeLeft = 0;
    StepCounter* clock = nullptr;
    void SlowdownTime(float time) override {
        calls.push_back(clock ? clock->steps : 0);
        slowdownTimeLeft = std::max(slowdownTimeLeft, time);
    }
    void onUpdate() override {
        if (slowdownTimeLeft > 0) slowdownTimeLeft -= world().time().deltaTime;
    }
};

// The hero's contact rule: touching an enemy shot kills it.
struct HeroContact : eng::ComponentT<HeroContact> {
    int deathStep = -1;
    int shotEnters = 0;  // contacts begun with enemy shots
    StepCounter* clock = nullptr;
    void onTriggerEnter(eng::Collider2D& other) override {
        if (!other.sceneObject().compareTag(eng::Tag("EnemyBullet"))) return;
        ++shotEnters;
        PlayerScript* p = sceneObject().getComponent<PlayerScript>();
        if (!p || p->isDead) return;
        p->DieIfCan();
        if (p->isDead && clock) deathStep = clock->steps;
    }
};

struct Hero {
    eng::SceneObject* object = nullptr;
    PlayerScript* player = nullptr;
    FakeSteering* steering = nullptr;
    HeroContact* contact = nullptr;
    void moveTo(eng::Vec2 p) const { object->transform().setPosition(eng::Vec3(p, 0)); }
};

// A world with the hazards installed; HazardFixture for tests, or on its own
// where a test needs a second world.
struct HazardScene {
    eng::testing::TestWorld tw;
    eng::World& w = tw.world();
    StepCounter* steps = nullptr;
    SoundManager* sounds = nullptr;

    HazardScene() {
        loadShippedArt();
        EXPECT_TRUE(installHazards(w, hazardDataDir()));
        steps = &w.create("Steps").addComponent<StepCounter>();
        sounds = &w.create("SoundManager").addComponent<SoundManager>();
    }

    Hero hero(eng::Vec2 at, float radius = 0.3f) {
        Hero h;
        h.object = &w.create("Hero");
        h.object->setTag("Player");
        h.moveTo(at);
        h.object->addComponent<eng::CircleCollider2D>().radius = radius;
        h.player = &h.object->addComponent<PlayerScript>();
        h.steering = &h.object->addComponent<FakeSteering>();
        h.steering->clock = steps;
        h.contact = &h.object->addComponent<HeroContact>();
        h.contact->clock = steps;
        return h;
    }

    eng::SceneObject& spawn(const char* name, eng::Vec2 at = {}) {
        eng::SceneObject* tmpl = w.templates().get(name);
        EXPECT_NE(tmpl, nullptr) << name;
        return w.instantiate(*tmpl, eng::Vec3(at, 0), eng::Quat::identity());
    }

    int soundCount(SFXType t) const { return sounds->requests[static_cast<size_t>(t)]; }

    // Frames until `done` holds, at most `limit`; the frame count, or -1.
    template <class F>
    int framesUntil(F done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            tw.frame();
            if (done()) return i;
        }
        return -1;
    }
};

struct HazardFixture : ::testing::Test, HazardScene {};

inline eng::SceneObject* childNamed(eng::SceneObject& root, const char* name) {
    eng::Transform* t = root.transform().find(name, true);
    return t ? &t->sceneObject() : nullptr;
}

}  // namespace rs::testing
