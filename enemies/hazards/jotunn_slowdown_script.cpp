/*
 * Slows the hero on contact and stretches a tongue towards it. Each accepted contact passes a
 * short slow-down to the steering and refreshes tongueTime; onUpdate counts that timer down and
 * from it shows, aims and stretches the tongue and sets the animator's side flags. No exit event
 * is needed: once contacts stop, the timer runs out and the display clears itself.
 */
#include "enemies/hazards/jotunn_slowdown_script.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"

namespace rs {

void JotunnSlowdownScript::remapReferences(const eng::CloneMap& map) {
    map.remap(playerInput);
    map.remap(enemyScript);
    map.remap(player);
    map.remap(tongue);
    map.remap(sr);
    map.remap(animator);
}

void JotunnSlowdownScript::onCreate() {
    // References already set are kept. The order matters: the steering is looked up through the
    // hero, and the animator through the enemy.
    if (!enemyScript) enemyScript = hazard::enemyInParents(sceneObject());
    if (!player) player = hazard::findHero(world());
    if (!playerInput && player) playerInput = hazard::steeringOf(*player);
    if (!animator)
        if (EnemyScript* e = enemyScript.get()) animator = hazard::animatorOf(*e);
    if (eng::SpriteRenderer* s = sr.get()) originalHeight = s->size().y;
    if (EnemyScript* e = enemyScript.get()) {
        // The handler holds a Ref and not a bare this, so a call after the grip is gone finds null
        // and does nothing.
        eng::Ref<JotunnSlowdownScript> self(this);
        e->OnReachedEndAction.add([self](EnemyScript&) {
            if (JotunnSlowdownScript* s = self.get()) {
                s->tongueTime = 0;
                s->hideTongue();
            }
        });
    }
}

void JotunnSlowdownScript::onTriggerEnter(eng::Collider2D& other) { grip(other); }
void JotunnSlowdownScript::onTriggerStay(eng::Collider2D& other) { grip(other); }

void JotunnSlowdownScript::grip(eng::Collider2D& other) {
    if (!other.sceneObject().compareTag(eng::Tag(kPlayerTag))) return;
    // No hero may have been found at creation, so the first contact supplies it and, if still
    // unset, its steering.
    if (!player) {
        player = hazard::heroOf(other);
        if (player && !playerInput) playerInput = hazard::steeringOf(*player);
    }
    PlayerScript* hero = player.get();
    EnemyScript* giant = enemyScript.get();
    if ((hero && hero->isDead) || (giant && giant->isDead)) return;
    if (eng::Component* steering = playerInput.get()) hazard::slowDown(*steering, kHoldSeconds);
    // Set, not added: repeated contacts hold the timer at 0.1 seconds instead of piling up.
    tongueTime = kHoldSeconds;
}

void JotunnSlowdownScript::hideTongue() {
    if (eng::SceneObject* t = tongue.get(); t && t->activeSelf()) t->setActive(false);
}

void JotunnSlowdownScript::faceSide(bool left) {
    // One side at a time: the flag of the other side is dropped, so turning
    // back sets the bools again.
    isLeft = left;
    isRight = !left;
    if (eng::Animator* a = animator.get()) {
        a->setBool(kAttackLeftBool, left);
        a->setBool(kAttackRightBool, !left);
    }
}

void JotunnSlowdownScript::onUpdate() {
    eng::SceneObject* t = tongue.get();
    // Taken before the countdown, so a timer that runs out in this update hides the tongue in the
    // next one.
    const bool shown = tongueTime > 0;
    if (t && t->activeSelf() != shown) t->setActive(shown);
    if (!shown) {
        if (isLeft || isRight) {
            isLeft = isRight = false;
            if (eng::Animator* a = animator.get()) {
                a->setBool(kAttackLeftBool, false);
                a->setBool(kAttackRightBool, false);
            }
        }
        return;
    }
    tongueTime -= world().time().deltaTime;
    PlayerScript* hero = player.get();
    if (!hero) return;
    const eng::Vec3 target = hero->transform().position();
    if (t) {
        const eng::Vec2 away = (t->transform().position() - target).xy();
        // With the hero straight below, away points up, atan2 gives 90 degrees and the offset
        // brings the angle to 0, so local -y points down at the hero.
        t->transform().setZAngle(std::atan2(away.y, away.x) * eng::mathf::kRad2Deg + kTongueAngleOffset);
        if (eng::SpriteRenderer* s = sr.get()) {
            const float scaleY = t->transform().lossyScale().y;
            // Size is local, so the world distance is divided by the scale: 3 units at scale 1.5
            // need a height of 2.
            if (scaleY != 0) s->setSize({s->size().x, away.magnitude() / scaleY});
        }
    }
    const bool playerLeft = target.x - transform().position().x <= 0;
    // The animator is touched only when the side changes; a hero at exactly the same x counts as
    // left.
    if (playerLeft && !isLeft) faceSide(true);
    else if (!playerLeft && !isRight) faceSide(false);
}

}  // namespace rs
