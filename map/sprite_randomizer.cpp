/*
 * Decides at random whether a decor piece is present and which sprite it wears. The first roll
 * remembers the authored sprite; Reroll restores sprite and visibility before rolling again, so
 * one result does not carry over into the next.
 */
#include "map/sprite_randomizer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

void SpriteRandomizer::Randomize() {
    eng::SpriteRenderer* r = rendererOr(m_renderer.get(), *this);
    if (!captured_) {
        captured_ = true;
        baseSprite_ = r ? r->sprite() : nullptr;
    }
    rolled_ = true;
    eng::Random& random = world().random().visual;
    // A piece that is left out does not stop here: it goes on to pick a sprite while inactive.
    if (randomizePresence && !rollPresence(random, presenceChance)) {
        hidden_ = true;
        sceneObject().setActive(false);
    }
    if (randomizeSprite && !sprites.empty() && r) r->setSprite(pickSprite(random, sprites));
}

void SpriteRandomizer::Reroll() {
    // Before the first roll there is nothing to restore: baseSprite_ is still null and would wipe
    // the authored sprite.
    if (captured_) {
        // Reactivates only what this component itself switched off.
        if (hidden_) sceneObject().setActive(true);
        if (eng::SpriteRenderer* r = rendererOr(m_renderer.get(), *this)) r->setSprite(baseSprite_);
    }
    hidden_ = false;
    Randomize();
}

void SpriteRandomizer::remapReferences(const eng::CloneMap& map) { map.remap(m_renderer); }

}  // namespace rs
