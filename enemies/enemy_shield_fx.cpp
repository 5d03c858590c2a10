/*
 * Lights the listed sprites white at once and fades them to transparent, restarting cleanly when
 * hits follow each other quickly.
 */
#include "enemies/enemy_shield_fx.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace rs {

void EnemyShieldFX::Flash() {
    if (!sceneObject().activeSelf()) sceneObject().setActive(true);
    eng::TweenManager& tm = world().tweens();
    for (const auto& ref : spriteRenderers) {
        eng::SpriteRenderer* sr = ref.get();
        if (!sr) continue;
        // An earlier fade would keep lowering the alpha against the new one, so it is stopped
        // before white is set. This ends every tween registered under the sprite's id.
        tm.killTweensOf(sr->id());
        sr->setColor(eng::Color::white());
        eng::tween::colorTo(
            tm, sr->id(), [sr] { return sr->color(); }, [sr](eng::Color c) { sr->setColor(c); },
            eng::Color::white().withAlpha(0), kFadeSeconds)
            .ease(eng::Ease::InSine);
    }
}

void EnemyShieldFX::remapReferences(const eng::CloneMap& map) {
    for (auto& r : spriteRenderers) map.remap(r);
}

}  // namespace rs
