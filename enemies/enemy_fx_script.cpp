/*
 * Plays the heal burst and fades its ring in and out with a tween sequence. The active state of
 * the particle object doubles as the "playing" flag: PlayHeal sets it, the end of the sequence
 * clears it, and IsPlaying reads it.
 */
#include "enemies/enemy_fx_script.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace rs {
namespace {

eng::Tween fadeAlpha(eng::SpriteRenderer& sr, float to, float seconds) {
    eng::SpriteRenderer* p = &sr;
    return eng::tween::floatTo(
               sr.world().tweens(), sr.id(), [p] { return p->color().a; },
               [p](float a) { p->setColor(p->color().withAlpha(a)); }, to, seconds)
        .ease(eng::Ease::InOutSine);
}

}  // namespace

bool EnemyFXScript::IsPlaying() const {
    const eng::ParticleSystem* fx = healedFx.get();
    return fx && fx->sceneObject().activeSelf();
}

void EnemyFXScript::PlayHeal() {
    eng::ParticleSystem* fx = healedFx.get();
    if (!fx || fx->sceneObject().activeSelf()) return;
    fx->sceneObject().setActive(true);
    fx->main.looping = false;
    fx->play(true);
    eng::SpriteRenderer* ring = healRing.get();
    if (!ring) return;
    // The closing callback runs about 1.2 s later (0.1 in, 1 held, 0.1 out), so it holds a Ref and
    // checks it in case the effect is gone by then.
    eng::Ref<eng::ParticleSystem> effect = healedFx;
    ring_ = eng::tween::sequence(world().tweens()).target(id());
    ring_.append(fadeAlpha(*ring, 1, kRingFadeSeconds))
        .appendInterval(kRingHoldSeconds)
        .append(fadeAlpha(*ring, 0, kRingFadeSeconds))
        .appendCallback([effect] {
            if (eng::ParticleSystem* f = effect.get()) f->sceneObject().setActive(false);
        });
}

// Points a clone's references at its own copies; without this it would play the effect of the
// object it was cloned from.
void EnemyFXScript::remapReferences(const eng::CloneMap& map) {
    map.remap(healedFx);
    map.remap(healRing);
}

}  // namespace rs
