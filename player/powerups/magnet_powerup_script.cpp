/*
 * Moves the pickups listed by the power-up manager toward this object, a step per frame, weaker
 * with distance. The list is read but not changed here, and depth is left alone.
 */
#include "player/powerups/magnet_powerup_script.h"

#include <cmath>

#include "core/app.h"
#include "engine/scene/world.h"
#include "player/powerups/power_up_manager.h"
#include "player/powerups/power_up_script.h"

namespace rs {
namespace {

PowerUpManager* runManager() {
    App* app = App::instance.get();
    GameManager* game = app ? app->game.get() : nullptr;
    return game ? game->powerUpManager.get() : nullptr;
}

}  // namespace

void MagnetPowerupScript::onUpdate() {
    // An assigned manager that has gone gives null, and the frame is skipped.
    PowerUpManager* m = manager ? manager.get() : runManager();
    if (!m || !(workingRadius > 0)) return;
    const eng::Vec3 magnet = transform().position();
    const float dt = world().time().deltaTime;
    for (const eng::Ref<PowerUpScript>& ref : m->spawnedPowerups) {
        PowerUpScript* pickup = ref.get();
        if (!pickup) continue;
        eng::Transform& t = pickup->transform();
        const eng::Vec3 p = t.position();
        const float dx = magnet.x - p.x, dy = magnet.y - p.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Zero distance is left out because the direction divides by `d`.
        if (!(d < workingRadius) || d <= 0) continue;
        // Never past the magnet.
        const float step = std::min((1 - d / workingRadius) * attractionSpeed * dt, d);
        t.setPosition({p.x + dx / d * step, p.y + dy / d * step, p.z});
    }
}

}  // namespace rs
