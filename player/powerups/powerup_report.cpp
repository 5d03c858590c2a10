/*
 * Takes a snapshot of the power-up state as JSON and changes nothing. The manager supplies the
 * running kinds and the pickup counts, the first timer list in the world supplies the rows. A
 * missing manager or list gives an empty array or zeros.
 */
#include "player/powerups/powerup_report.h"

#include "engine/scene/world.h"
#include "player/powerups/power_up_manager.h"
#include "player/powerups/power_up_script.h"
#include "player/powerups/powerup_script.h"
#include "player/powerups/powerups_container.h"

namespace rs {

eng::Json powerupReport(const eng::World& world, const PowerUpManager* manager) {
    eng::Json out = eng::Json::object();
    eng::Json active = eng::Json::array();
    int alive = 0;
    if (manager) {
        // Entries are used without a null check, so the manager's list must hold none.
        for (const PowerUpData* p : manager->activePowerups)
            if (p->active()) active.push_back({{"name", p->name()}, {"timeLeft", p->m_timer}});
        for (const eng::Ref<PowerUpScript>& r : manager->spawnedPowerups)
            if (r) ++alive;
    }
    int rows = 0;
    // A row that is playing out is marked dead and is not counted, though it still exists.
    if (const PowerupsContainer* timers = world.findFirst<PowerupsContainer>())
        for (const eng::Ref<PowerupScript>& r : timers->powerupScripts)
            if (r && !r->dead) ++rows;
    out["active"] = std::move(active);
    out["timersShown"] = rows;
    out["pickupsSpawned"] = manager ? manager->pickupsSpawned : 0;
    out["pickupsTaken"] = manager ? manager->pickupsTaken : 0;
    out["pickupsAlive"] = alive;
    return out;
}

}  // namespace rs
