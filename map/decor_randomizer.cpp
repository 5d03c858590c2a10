/*
 * Shared helpers for the decor randomisers: the presence draw, the sprite draw and the choice of
 * renderer.
 */
#include "map/decor_randomizer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/services/random.h"

namespace rs {

namespace {
constexpr int kPresenceDraws = 100;  // n in 0..99
}

bool rollPresence(eng::Random& random, float presenceChance) {
    // A chance of 99 or more keeps the piece on every draw, and a negative one drops it on every
    // draw.
    return presenceKeeps(random.range(0, kPresenceDraws), presenceChance);
}

const eng::Sprite* pickSprite(eng::Random& random, const std::vector<const eng::Sprite*>& sprites) {
    if (sprites.empty()) return nullptr;
    return sprites[static_cast<size_t>(random.range(0, static_cast<int>(sprites.size())))];
}

eng::SpriteRenderer* rendererOr(eng::SpriteRenderer* preferred, const eng::Component& self) {
    return preferred ? preferred : self.sceneObject().getComponent<eng::SpriteRenderer>();
}

}  // namespace rs
