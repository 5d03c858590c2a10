/*
 * Plays an impact effect and counts down scaled time on each update until it pushes itself back
 * into the pool it was given.
 */
#include "player/bullet_fx_script.h"

#include "engine/render/particle_system.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"

namespace rs {

void BulletFxScript::remapReferences(const eng::CloneMap& map) { map.remap(mainEffect); }

void BulletFxScript::PlayFromPool(SimplePool<BulletFxScript>& pool) {
    returnPool_ = &pool;
    // Without a particle system the wait stays zero, so the next update returns the effect.
    returnIn_ = 0;
    if (eng::ParticleSystem* ps = mainEffect.get()) {
        ps->main.looping = false;
        ps->play();
        returnIn_ = ps->main.startLifetime;
    }
}

void BulletFxScript::onUpdate() {
    if (!returnPool_) return;
    returnIn_ -= world().time().deltaTime;
    if (returnIn_ > 0) return;
    SimplePool<BulletFxScript>* pool = returnPool_;
    returnPool_ = nullptr;
    pool->Push(this);
}

}  // namespace rs
