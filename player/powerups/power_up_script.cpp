/*
 * Gives a pickup its look, waits for a touch and takes the object out of the world. A touch by the
 * hero goes from onTriggerEnter to the manager and then to leave; a touch by the destroyer goes
 * straight to leave. The gone_ flag guards both paths, so neither runs twice for one pickup.
 */
#include "player/powerups/power_up_script.h"

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "player/powerups/power_up_data.h"
#include "player/powerups/power_up_manager.h"

namespace rs {
namespace {

const eng::Tag kPlayerTag("Player");
const eng::Tag kEnemyDestroyerTag("EnemyDestroyer");

}  // namespace

void PowerUpScript::remapReferences(const eng::CloneMap& map) { map.remap(sprite); }

// Null data clears the kind but leaves the sprite as it was.
void PowerUpScript::SetPowerUp(PowerUpData* data) {
    powerUpData = data;
    if (eng::SpriteRenderer* r = sprite.get(); r && data) r->setSprite(data->collectibleSprite);
}

void PowerUpScript::onCreate() {
    eng::SpriteRenderer* r = sprite.get();
    if (!r) return;
    eng::tween::scaleTo(r->transform(), {kThrobScale, kThrobScale, 1}, kThrobHalfSeconds)
        .ease(eng::Ease::InOutSine)
        .loops(-1, eng::LoopType::Yoyo);
}

void PowerUpScript::onTriggerEnter(eng::Collider2D& other) {
    // A second contact in the same step (the hero and the bottom edge) finds it gone.
    if (gone_) return;
    const eng::SceneObject& o = other.sceneObject();
    if (o.compareTag(kPlayerTag)) {
        // Set before the calls out, so a contact raised from inside them is ignored too.
        gone_ = true;
        if (PowerUpManager* m = manager.get()) m->TakePickup(*this);
        leave();
    } else if (o.compareTag(kEnemyDestroyerTag)) {
        gone_ = true;
        leave();
    }
}

void PowerUpScript::leave() {
    // Listeners are told first, while the pickup they are handed still exists.
    OnDestroy(*this);
    world().destroy(sceneObject());
}

}  // namespace rs
