/*
 * Builds a JSON snapshot of the hero by reading the player, its weapons and the world's pool
 * registry, changing none of them. Weapon counters and pool sizes are gathered into separate
 * objects and then moved into the result.
 */
#include "player/hero_report.h"

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "player/main_weapon_script.h"
#include "player/player_script.h"
#include "util/simple_pool_helper.h"

namespace rs {

eng::Json heroReport(const eng::World& world, const PlayerScript* player) {
    if (!player) return eng::Json(nullptr);
    eng::Json out = eng::Json::object();
    out["index"] = player->currentSkin();
    const eng::Vec3 p = player->transform().position();
    out["position"] = eng::Json::array({p.x, p.y});
    out["killedBy"] = player->killedBy.empty() ? eng::Json(nullptr) : eng::Json(player->killedBy);

    // The main weapon comes first, then the additional ones; empty references are skipped, so a
    // hero without weapons reports empty objects.
    std::vector<const WeaponBase*> weapons;
    if (const MainWeaponScript* main = player->mainWeaponScript.get()) weapons.push_back(main);
    for (const auto& w : player->additionalWeapons)
        if (const WeaponBase* wb = w.get()) weapons.push_back(wb);
    eng::Json shots = eng::Json::object(), bullets = eng::Json::object();
    for (const WeaponBase* w : weapons) {
        // Keyed by scene object name: if two weapons share a name, the later one's counts replace
        // the earlier one's.
        shots[w->sceneObject().name()] = w->shotsFired;
        bullets[w->sceneObject().name()] = w->bulletsFired;
    }
    out["shotsFired"] = std::move(shots);
    out["bulletsFired"] = std::move(bullets);

    eng::Json pools = eng::Json::object();
    if (const MainWeaponScript* main = player->mainWeaponScript.get())
        pools["playerBullets"] = {{"live", main->playerBulletsPool.liveCount()},
                                  {"free", main->playerBulletsPool.freeCount()}};
    if (const PoolRegistry* registry = PoolRegistry::find(world))
        for (const auto& [type, entry] : registry->types())
            entry->visit([&pools](const std::string& name, int live, int free) {
                // An unnamed pool gets a readable key. Names are not qualified by type, so a
                // registry pool called playerBullets would replace the entry written above.
                pools[name.empty() ? std::string("(default)") : name] = {{"live", live}, {"free", free}};
            });
    out["pools"] = std::move(pools);
    return out;
}

}  // namespace rs
