/*
 * Carries power-ups from drop to expiry. An enemy or boss drop picks a kind from the current
 * level's pool and lays a pickup on the ground. Taking a pickup, an activation request and a
 * revive all end in activate(), which sets the timer kept in the asset and lists the kind in
 * activePowerups. onUpdate() counts those timers down and removes the expired entries, and the
 * bonus getters read the same list.
 */
#include "player/powerups/power_up_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/config.h"
#include "core/events.h"
#include "core/int_variable.h"
#include "core/level_definition.h"
#include "core/object_events.h"
#include "util/sound_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "map/parents.h"
#include "player/powerups/power_up_script.h"
#include "core/saturate.h"

namespace rs {
namespace {

// Null when there is no Parents instance or it has no movable transform; callers then keep the
// object under the parent it was created with.
eng::Transform* movableParent() {
    Parents* parents = Parents::instance.get();
    return parents ? parents->movableEntities : nullptr;
}

}  // namespace

void PowerUpManager::onCreate() {
    if (!activationRequest) return;
    // The callback goes through a Ref, so a request that arrives after the manager is gone does
    // nothing.
    eng::Ref<PowerUpManager> self(this);
    requestId_ = activationRequest->RegisterAction([self](PowerUpData* const& powerup) {
        if (PowerUpManager* m = self.get(); m && powerup) m->ActivatePowerup(*powerup);
    });
}

void PowerUpManager::onDestroy() {
    // The event asset outlives the scene.
    if (activationRequest && requestId_) activationRequest->UnregisterAction(requestId_);
    // 0 means not registered, so a repeated call would not unregister twice.
    requestId_ = 0;
}

// Null without a config or a level variable, which the callers treat as no drop.
const LevelDefinition* PowerUpManager::currentDefinition() const {
    if (!config || !currentLevel) return nullptr;
    return config->GetLevelDefiniton(currentLevel->Value, false);
}

PowerUpData* PowerUpManager::pickFromPool() {
    const LevelDefinition* def = currentDefinition();
    if (!def || def->powerupPool.empty()) return nullptr;
    const int n = static_cast<int>(def->powerupPool.size());
    // Valid indices run from 0 to n - 1, so this relies on the upper end of the range being
    // exclusive. A kind listed twice in the pool is twice as likely.
    return def->powerupPool[static_cast<size_t>(world().random().gameplay.range(0, n))];
}

void PowerUpManager::OnEnemyDeathPowerupSpawn(EnemyScript& enemy) {
    if (canSpawnPowerup && !canSpawnPowerup()) return;
    // Bosses drop through OnBossPowerupSpawn(), which has no chance roll, so they are left out of
    // this one.
    if (dynamic_cast<BossEnemyScript*>(&enemy) || !enemy.canDropPowerup) return;
    const LevelDefinition* def = currentDefinition();
    if (!def) return;
    // A lost roll returns before pickFromPool() draws for the kind. Swapping the two would change
    // how many gameplay random numbers a kill uses, and so the results that follow.
    if (!DropRollWins(world().random().gameplay.value(), def->enemyPowerupDropChance)) return;
    PowerUpData* powerup = pickFromPool();
    if (!powerup) return;
    const eng::Vec3 at = enemy.transform().position();
    SpawnPowerup(*powerup, at.x, at.y);
}

void PowerUpManager::OnBossPowerupSpawn(float x, float y) {
    if (canSpawnPowerup && !canSpawnPowerup()) return;
    if (PowerUpData* powerup = pickFromPool()) SpawnPowerup(*powerup, x, y);
}

void PowerUpManager::SpawnPowerup(PowerUpData& powerup, float x, float y) {
    const eng::SceneObject* prefab = powerupPrefab.get();
    if (!prefab) {
        eng::Log::error("PowerUpManager: no pickup template");
        return;
    }
    eng::SceneObject& object = world().instantiate(*prefab, spawnParent);
    PowerUpScript* pickup = object.getComponent<PowerUpScript>();
    if (!pickup) {
        eng::Log::error("PowerUpManager: the pickup template has no PowerUpScript");
        // Without its script the object could be neither taken nor tracked, so it must not stay in
        // the scene.
        world().destroy(object);
        return;
    }
    pickup->manager = this;
    pickup->SetPowerUp(&powerup);
    // Pickups lie on the ground, so the map carries them down.
    if (eng::Transform* movable = movableParent()) object.transform().setParent(movable, false);
    // Set after the change of parent, so the pickup ends up at x, y whatever that change did to
    // its transform.
    object.transform().setPosition({x, y, 0});
    eng::Ref<PowerUpManager> self(this);
    // When the pickup is taken or scrolls away it leaves spawnedPowerups through this handler.
    pickup->OnDestroy += [self](PowerUpScript& p) {
        if (PowerUpManager* m = self.get()) m->forget(p);
    };
    spawnedPowerups.emplace_back(pickup);
    ++pickupsSpawned;
}

void PowerUpManager::forget(const PowerUpScript& pickup) {
    // References that have gone null are swept out along with the given pickup.
    std::erase_if(spawnedPowerups, [&pickup](const eng::Ref<PowerUpScript>& r) {
        const PowerUpScript* p = r.get();
        return !p || p == &pickup;
    });
}

void PowerUpManager::TakePickup(PowerUpScript& pickup) {
    // Counted even when the pickup carries no power-up data.
    ++pickupsTaken;
    if (pickup.powerUpData) ActivatePowerup(*pickup.powerUpData);
}

void PowerUpManager::ActivatePowerup(PowerUpData& powerup) { activate(powerup, powerup.m_duration); }

void PowerUpManager::GiveRevivePowerup() {
    PowerUpData* revive = config ? config->playerConfig.revivePowerup : nullptr;
    if (!revive) return;
    // The time comes from the player config, not from the asset's own duration.
    activate(*revive, config->playerConfig.revivePowerupTime);
}

void PowerUpManager::activate(PowerUpData& powerup, float time) {
    // Each kind is listed at most once; a duplicate would be ticked twice per frame and its bonus
    // applied twice.
    if (std::find(activePowerups.begin(), activePowerups.end(), &powerup) == activePowerups.end())
        activePowerups.push_back(&powerup);
    // A second pickup restarts the full time: durations never add up, and the
    // begin reaction runs once. Begin and end always pair, so a kind that
    // gets no time neither begins nor ends.
    const bool wasActive = powerup.active();
    // The new time replaces the old one even when it is shorter: a kind with 4 s left that is
    // given 3 s runs for 3 s. The earlier state has to be read before this line, or a start could
    // not be told from a restart.
    powerup.SetTimeLeft(time);
    if (!wasActive && powerup.active()) powerup.Begin();
    if (wasActive && !powerup.active()) powerup.End();
    // From here on everything happens at each activation, including a restart and a kind with no
    // time, so a hammer kind with a zero duration still summons its hammer.
    SoundManager::PlaySound(SFXType::PowerupTaken);
    if (Events* events = Events::singleton.get())
        if (PowerupEvent* e = events->onPowerupActivated) e->Raise(&powerup);
    if (powerup.hammer) {
        if (const eng::SceneObject* prefab = bigHammerPrefab.get()) {
            eng::SceneObject& hammer = world().instantiate(*prefab);
            if (eng::Transform* movable = movableParent()) hammer.transform().setParent(movable, true);
        } else {
            eng::Log::error("PowerUpManager: no big hammer template");
        }
    }
}

void PowerUpManager::onUpdate() {
    const float dt = world().time().deltaTime;
    // Last to first, so removing the current entry leaves the rest in place;
    // an end reaction may change the list, hence the checks.
    for (size_t i = activePowerups.size(); i-- > 0;) {
        if (i >= activePowerups.size()) continue;
        PowerUpData* p = activePowerups[i];
        p->Tick(dt);
        // If the end reaction started the same power-up again, it is active once more and its
        // entry stays.
        if (i < activePowerups.size() && activePowerups[i] == p && !p->active())
            activePowerups.erase(activePowerups.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PowerUpManager::ResetAll() {
    // The entries leave the list on the next update.
    const size_t n = activePowerups.size();
    // The count is taken up front, so entries that an end reaction appends are not reset; the
    // second bound covers a list that shrank meanwhile.
    for (size_t i = 0; i < n && i < activePowerups.size(); ++i) {
        PowerUpData* p = activePowerups[i];
        // Only a running power-up goes through Finish(); an idle one is zeroed silently, so no end
        // is raised without a begin.
        if (p->active())
            p->Finish();
        else
            p->SetTimeLeft(0);
    }
}

void PowerUpManager::ClearSpawnedPowerups() {
    for (size_t i = spawnedPowerups.size(); i-- > 0;)
        if (PowerUpScript* p = spawnedPowerups[i].get())
            if (!p->sceneObject().isPendingDestroy()) world().destroy(p->sceneObject());
    spawnedPowerups.clear();
}

// Sums over the listed entries without looking at their timers, so a power-up stopped by
// ResetAll() still counts until the next update removes it. The other getters behave the same way.
int PowerUpManager::GetShootingLinesBouns() const {
    int lines = 0;
    for (const PowerUpData* p : activePowerups) lines += p->shootingLinesBonus;
    return lines;
}

int PowerUpManager::GetGoldMulBonus() const {
    // Starts at 1, the neutral factor, so an empty list changes nothing. Multipliers of 2 and 3
    // combine to 6, and a product too large for an int saturates instead of overflowing.
    int bonus = 1;
    for (const PowerUpData* p : activePowerups) bonus = saturatingMul(bonus, p->goldDropMultiplier);
    return bonus;
}

int PowerUpManager::GetDamageMulBonus() const {
    int bonus = 1;
    for (const PowerUpData* p : activePowerups) bonus = saturatingMul(bonus, p->damageMultiplier);
    return bonus;
}

// One piercing entry is enough, and an empty list gives false.
bool PowerUpManager::IsPiercing() const {
    return std::any_of(activePowerups.begin(), activePowerups.end(), [](const PowerUpData* p) { return p->pierce; });
}

bool PowerUpManager::IsFrost() const {
    return std::any_of(activePowerups.begin(), activePowerups.end(), [](const PowerUpData* p) { return p->freeze; });
}

}  // namespace rs
