/*
 * Finds the game objects a hazard acts on, so that hazards need not know where they are kept. The
 * run's own objects come from the global App and its GameManager when these exist; otherwise the
 * world or the object tree is searched. A lookup that finds nothing gives null, and slowDown and
 * shakeCamera then do nothing.
 */
#include "enemies/hazards/hazard_links.h"

#include "core/app.h"
#include "core/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/shake.h"

namespace rs::hazard {

namespace {
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

GameManager* runGame() {
    App* app = App::instance.get();
    return app ? app->game.get() : nullptr;
}
}  // namespace

// The run's hero counts only if it lives in this world; otherwise the first hero found here is
// returned.
PlayerScript* findHero(eng::World& world) {
    if (GameManager* g = runGame())
        if (PlayerScript* p = g->player.get(); p && &p->world() == &world) return p;
    return world.findFirst<PlayerScript>();
}

PlayerScript* heroOf(const eng::Collider2D& collider) {
    if (PlayerScript* p = collider.sceneObject().getComponentInParent<PlayerScript>()) return p;
    eng::Body2D* body = collider.attachedBody();
    return body ? body->sceneObject().getComponentInParent<PlayerScript>() : nullptr;
}

eng::Component* steeringOf(const PlayerScript& hero) {
    // SlowdownReceiver is an interface and no component type of its own, so each component is
    // tested by cast and the first match wins.
    for (const auto& c : hero.sceneObject().components())
        if (dynamic_cast<SlowdownReceiver*>(c.get())) return c.get();
    return nullptr;
}

void slowDown(eng::Component& steering, float seconds) {
    if (auto* r = dynamic_cast<SlowdownReceiver*>(&steering)) r->SlowdownTime(seconds);
}

EnemyScript* enemyInParents(const eng::SceneObject& object) { return object.getComponentInParent<EnemyScript>(true); }

eng::Animator* animatorOf(const EnemyScript& enemy) {
    if (eng::Animator* a = enemy.m_animator.get()) return a;
    return enemy.sceneObject().getComponent<eng::Animator>();
}

eng::Signal<>* reviveNotice() {
    GameManager* g = runGame();
    return g ? &g->onPlayerRevived : nullptr;
}

// The camera's own shake: its position, fading out.
void shakeCamera(eng::World& world, float time, float strength) {
    eng::Camera* camera = nullptr;
    if (App* app = App::instance.get()) camera = app->camera.get();
    // A camera of another world must not shake for this one, so this world's main camera takes its
    // place.
    if (!camera || &camera->world() != &world) camera = eng::Camera::main(world);
    if (camera) eng::tween::shakePosition(camera->transform(), time, strength, kShakeVibrato, kShakeRandomness);
}

void playSound(SFXType sound) { SoundManager::PlaySound(sound); }

}  // namespace rs::hazard
