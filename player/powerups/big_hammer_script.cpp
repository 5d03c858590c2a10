/*
 * Runs one hammer strike from creation to removal. onCreate starts the swing tween and binds the
 * animation event; that event leads to OnGroundHit, which counts the hit, shows the shockwave and
 * passes the damage to the enemy manager. Separately, onUpdate counts the lifetime and destroys
 * the object, so a lifetime shorter than the animation's hit would end the strike without damage.
 */
#include "player/powerups/big_hammer_script.h"

#include "core/app.h"
#include "engine/anim/animation_event.h"
#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/tween/transform_tweens.h"

namespace rs {
namespace {

constexpr float kShockwaveStartScale = 0.3f;
constexpr float kShockwaveEndScale = 1.6f;
constexpr float kShockwaveSeconds = 0.35f;

}  // namespace

void BigHammerScript::remapReferences(const eng::CloneMap& map) {
    map.remap(eventDispatcher);
    map.remap(swing);
    map.remap(shockwave);
}

void BigHammerScript::onCreate() {
    if (eng::SceneObject* s = swing.get())
        eng::tween::rotateZ(s->transform(), groundAngle, swingSeconds).ease(eng::Ease::InQuad);
    eng::Animator* a = eventDispatcher.get();
    if (!a) return;
    // The callback holds a Ref rather than `this`, so an event arriving after the hammer has gone
    // does nothing.
    eng::Ref<BigHammerScript> self(this);
    a->bindEvent(kDispatchEvent, [self](const eng::AnimationEvent& e) {
        if (e.intArg != kGroundHitIndex) return;
        if (BigHammerScript* h = self.get()) h->OnGroundHit();
    });
}

void BigHammerScript::onUpdate() {
    time_ += world().time().deltaTime;
    // The pending check keeps the object from being destroyed twice.
    if (lifetime > 0 && time_ >= lifetime && !sceneObject().isPendingDestroy()) world().destroy(sceneObject());
}

void BigHammerScript::OnGroundHit() {
    eng::Log::info("HAMMER HIT!");
    ++hits;
    if (eng::SceneObject* s = shockwave.get()) {
        s->setActive(true);
        // Reset before the tween, which grows the wave from 0.3 to 1.6 over 0.35 seconds.
        s->transform().setLocalScale({kShockwaveStartScale, kShockwaveStartScale, 1});
        eng::tween::scaleTo(s->transform(), kShockwaveEndScale, kShockwaveSeconds).ease(eng::Ease::OutCubic);
    }
    App* app = App::instance.get();
    GameManager* game = app ? app->game.get() : nullptr;
    if (NewEnemyManager* enemies = game ? game->enemyManager.get() : nullptr) enemies->HammerHitAllEnemies();
}

}  // namespace rs
