/*
 * Varies one decor piece by shifting it, hiding it or changing its sprite. The first Randomize
 * captures the authored position and sprite, and Reroll returns to that capture before rolling
 * again, so offsets do not add up when a tile is reused.
 */
#include "map/environement_randomizer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

void EnvironementRandomizer::capture() {
    captured_ = true;
    basePosition_ = transform().localPosition();
    if (eng::SpriteRenderer* r = rendererOr(m_renderer.get(), *this)) baseSprite_ = r->sprite();
}

void EnvironementRandomizer::Randomize() {
    if (!captured_) capture();
    // Set even when nothing is varied, so onStart does not roll a second time after a Reroll.
    rolled_ = true;
    if (!spriteSwap) return;
    eng::Random& random = world().random().visual;
    if (randomizePosition) {
        const eng::Vec2 d = random.insideUnitCircle() * radius;
        eng::Vec3 p = transform().localPosition();
        transform().setLocalPosition({p.x + d.x, p.y + d.y, p.z});
    }
    if (randomizePresence) {
        const bool keep = rollPresence(random, presenceChance);
        if (!keep) {
            // Records that the roll itself hid the piece: Reroll reactivates it only then, and
            // leaves an object switched off elsewhere alone.
            hidden_ = true;
            sceneObject().setActive(false);
        }
        if (eng::SceneObject* o = other.get()) o->setActive(!keep);
    }
    if (randomizeSprite && !sprites.empty())
        if (eng::SpriteRenderer* r = rendererOr(m_renderer.get(), *this)) r->setSprite(pickSprite(random, sprites));
}

void EnvironementRandomizer::Reroll() {
    if (captured_) {
        if (hidden_) sceneObject().setActive(true);
        transform().setLocalPosition(basePosition_);
        if (eng::SpriteRenderer* r = rendererOr(m_renderer.get(), *this)) r->setSprite(baseSprite_);
    }
    hidden_ = false;
    Randomize();
}

void EnvironementRandomizer::remapReferences(const eng::CloneMap& map) {
    map.remap(m_renderer);
    map.remap(other);
}

}  // namespace rs
