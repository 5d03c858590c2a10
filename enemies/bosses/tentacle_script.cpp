/*
 * Runs a tentacle from fade-in to removal. onStart hides the hitbox, makes the sprite transparent
 * and starts one of two routines, chosen by useMoveSequence. Each routine switches the hitbox and
 * the animator's "out" flag together through setOut and ends in finish. onUpdate runs alongside
 * them and shares timeBeforeMove with movingLife. Remove replaces the running routine with a short
 * fade that ends the same way.
 */
#include "enemies/bosses/tentacle_script.h"

#include "enemies/enemy_script.h"
#include "enemies/run_links.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_await.h"
#include "engine/tween/value_tweens.h"

namespace rs {

void TentacleScript::onCreate() {
    if (!animator) animator = sceneObject().getComponent<eng::Animator>();
    if (!spriteRenderer) spriteRenderer = sceneObject().getComponentInChildren<eng::SpriteRenderer>(true);
    if (!enemyScript) enemyScript = sceneObject().getComponent<EnemyScript>();
}

void TentacleScript::onStart() {
    if (eng::SceneObject* h = hitbox.get()) h->setActive(false);
    if (eng::SpriteRenderer* sr = spriteRenderer.get()) sr->setColor(eng::Color::white().withAlpha(0));
    life_ = startRoutine(useMoveSequence ? movingLife() : standingLife());
}

void TentacleScript::onUpdate() {
    EnemyScript* e = enemyScript.get();
    if (e) e->speedAdd = {0, mapScrollSpeed()};  // cancels the ground's scroll in the common movement
    if (!useMoveSequence || timeBeforeMove <= 0 || removing_) return;
    timeBeforeMove -= world().time().deltaTime;
    // Speed is set once, in the frame where the countdown crosses zero; later frames leave at the
    // check above.
    if (timeBeforeMove <= 0 && e) e->speed = static_cast<float>(moveSpeed);
}

eng::Tween TentacleScript::fade(float alpha, float seconds) {
    eng::SpriteRenderer* sr = spriteRenderer.get();
    if (!sr) return {};
    // The tween's callbacks hold a Ref and test it, because the renderer can be destroyed while
    // the fade still runs.
    eng::Ref<eng::SpriteRenderer> r(sr);
    return eng::tween::colorTo(
               world().tweens(), sr->id(), [r] { return r ? r->color() : eng::Color::white(); },
               [r](eng::Color c) {
                   if (r) r->setColor(c);
               },
               eng::Color::white().withAlpha(alpha), seconds)
        .ease(eng::Ease::InOutSine);
}

void TentacleScript::setOut(bool out) {
    if (eng::Animator* a = animator.get()) a->setBool("out", out);
    if (eng::SceneObject* h = hitbox.get()) h->setActive(out);
}

eng::Task TentacleScript::standingLife() {
    fade(1, kFadeSeconds);
    eng::Transform& t = transform();
    const eng::Vec3 full = t.localScale();
    t.setLocalScale(full * kGrowFrom);
    eng::tween::scaleTo(t, full, kGrowSeconds).ease(eng::Ease::OutBounce);
    co_await eng::seconds(timeBeforeOut);
    setOut(true);
    co_await eng::seconds(timeIdleOut);
    setOut(false);
    co_await eng::seconds(kSinkSeconds);
    co_await eng::waitFor(fade(0, kFadeSeconds));
    finish();
}

eng::Task TentacleScript::movingLife() {
    fade(1, kFadeSeconds);
    co_await eng::seconds(timeBeforeGoingOut);
    setOut(true);
    // onUpdate has been counting timeBeforeMove down since the start, so only the rest is waited
    // for. With the defaults, 2 of 4 seconds are left here: 2 + 5 ends the life at about 9
    // seconds, 5 after the crawl began.
    co_await eng::seconds((timeBeforeMove > 0 ? timeBeforeMove : 0) + kCrawlSeconds);
    finish();
}

void TentacleScript::Remove() {
    if (removing_) return;
    removing_ = true;
    // Without this the old routine could raise the tentacle again or reach finish a second time.
    stopRoutine(life_);
    startRoutine(removal());
}

eng::Task TentacleScript::removal() {
    setOut(false);
    co_await eng::waitFor(fade(0, kRemovalFadeSeconds));
    finish();
}

void TentacleScript::finish() {
    onDestroy(*this);
    world().destroy(sceneObject());
}

void TentacleScript::remapReferences(const eng::CloneMap& map) {
    map.remap(animator);
    map.remap(spriteRenderer);
    map.remap(enemyScript);
    map.remap(hitbox);
}

}  // namespace rs
