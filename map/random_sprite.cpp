/*
 * Puts one sprite, picked with the world's visual random generator, on the piece's renderer; with
 * an empty list the piece keeps the sprite it has.
 */
#include "map/random_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

void RandomSprite::Randomize() {
    // Set before the early return, so a piece with nothing to choose from also counts as rolled.
    rolled_ = true;
    if (sprites.empty()) return;
    const eng::Sprite* s = pickSprite(world().random().visual, sprites);
    if (eng::SpriteRenderer* r = rendererOr(spriteRenderer.get(), *this)) r->setSprite(s);
}

void RandomSprite::remapReferences(const eng::CloneMap& map) { map.remap(spriteRenderer); }

}  // namespace rs
