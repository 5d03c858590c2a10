/*
 * Two components that follow the name of an animator's current state on one layer. One blends a
 * sprite's alpha and its object's scale, the other switches a target object. Both look for an
 * animator at creation if none is set, and do nothing without one.
 */
#include "enemies/hazards/state_look.h"

#include <algorithm>
#include <cmath>

#include "enemies/hazards/hazard_util.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"

namespace rs {

void StateLook::remapReferences(const eng::CloneMap& map) {
    map.remap(animator);
    map.remap(sprite);
}

void StateLook::onCreate() {
    if (!animator) animator = sceneObject().getComponentInParent<eng::Animator>(true);
    if (!sprite) sprite = sceneObject().getComponent<eng::SpriteRenderer>();
    // Kept as the fixed base, so that each frame scales from it and not from the previous frame's
    // result.
    baseScale_ = transform().localScale();
}

void StateLook::onLateUpdate() {
    const eng::Animator* a = animator.get();
    if (!a) return;
    clock_ += world().time().deltaTime;
    const std::string& current = a->currentState(layer);
    for (const StateLookKey& k : keys) {
        if (k.state != current) continue;
        // Capped at 1, so a state that runs on past its first pass holds its end values.
        const float t = std::min(1.0f, a->normalizedTime(layer));
        float s = eng::mathf::lerp(k.scaleFrom, k.scaleTo, t);
        // A pulse of 0.08 swings the scale between 0.92 and 1.08 times the blended value.
        if (k.pulse != 0) s *= 1 + k.pulse * std::sin(clock_ * k.pulseRate * 2 * eng::mathf::kPi);
        transform().setLocalScale(baseScale_ * s);
        if (eng::SpriteRenderer* r = sprite.get())
            r->setColor(r->color().withAlpha(eng::mathf::lerp(k.alphaFrom, k.alphaTo, t)));
        // The first key with a matching name wins. A state without a key leaves the last look in
        // place.
        return;
    }
}

void StateSwitch::remapReferences(const eng::CloneMap& map) {
    map.remap(animator);
    map.remap(target);
}

void StateSwitch::onCreate() {
    if (!animator) animator = sceneObject().getComponentInParent<eng::Animator>(true);
}

void StateSwitch::onLateUpdate() {
    const eng::Animator* a = animator.get();
    if (!a) return;
    const std::string& current = a->currentState(layer);
    const bool on = std::find(activeIn.begin(), activeIn.end(), current) != activeIn.end();
    hazard::setActive(target, on);
}

}  // namespace rs
