/*
 * Spawns barrels and chests from two endless routines, each with its own random wait. Both
 * routines start once and look at the spawning flag and the level definition on each turn, so
 * starting or stopping a run only flips the flag. A spawned object gets two enemy hooks: reaching
 * the end destroys it, and dying raises a counter, with chests also passed on through
 * onChestDestroyed.
 */
#include "map/map_entity_manager.h"

#include "core/config.h"
#include "core/int_variable.h"
#include "core/level_definition.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"

namespace rs {

void MapEntityManager::onCreate() { ResetState(); }

void MapEntityManager::onStart() {
    startRoutine(barrelLoop());
    startRoutine(chestLoop());
}

void MapEntityManager::ResetState() {
    isSpawning = false;
    // The definition changes only here, so a new level value has no effect on the loops until the
    // next reset. Without a config or a level variable it is null, and both loops idle.
    currentLevelDef = config && currentLevel ? config->GetLevelDefiniton(currentLevel->Value, false) : nullptr;
}

// Waits and spawn positions share the gameplay stream, so an added or removed draw shifts the
// results that follow it.
float MapEntityManager::nextWait(eng::Vec2 range) { return world().random().gameplay.range(range.x, range.y); }

// The timers run whether or not the run is spawning; spawning only decides
// whether something appears when a wait ends.
eng::Task MapEntityManager::barrelLoop() {
    while (true) {
        // Read afresh on each turn, because ResetState may replace it during the wait. A reset
        // does not shorten a wait already running: the new time range applies from the next one.
        const LevelDefinition* def = currentLevelDef;
        if (isSpawning && def && def->spawnBarrels) SpawnBarrel();
        co_await eng::seconds(def ? nextWait(def->barrelsSpawnTimeRange) : kIdleWaitSeconds);
    }
}

eng::Task MapEntityManager::chestLoop() {
    while (true) {
        const LevelDefinition* def = currentLevelDef;
        if (isSpawning && def && def->spawnChests) SpawnChest();
        co_await eng::seconds(def ? nextWait(def->chestSpawnTimeRange) : kIdleWaitSeconds);
    }
}

eng::SceneObject* MapEntityManager::spawn(const std::string& prefab, eng::SceneObject* parent, eng::Vec3 at) {
    // An empty or unknown template name gives null, which the callers take as nothing to spawn.
    const eng::SceneObject* original = prefab.empty() ? nullptr : world().templates().get(prefab);
    if (!original) return nullptr;
    return &world().instantiate(*original, at, {}, parent ? &parent->transform() : nullptr);
}

EnemyScript* MapEntityManager::SpawnBarrel() {
    const float x = world().random().gameplay.range(-kSpawnHalfWidth, kSpawnHalfWidth);
    return SpawnBarrel(x, spawnY);
}

EnemyScript* MapEntityManager::SpawnBarrel(float x, float y, const eng::SceneObject* prefab) {
    eng::SceneObject* parent = barrelSpawnParent.get();
    // A barrel passed in by the caller still goes under the barrel parent, which is where ClearAll
    // looks for it.
    eng::SceneObject* object =
        prefab ? &world().instantiate(*prefab, {x, y, 0}, {}, parent ? &parent->transform() : nullptr)
               : spawn(barrelPrefab, parent, {x, y, 0});
    if (!object) return nullptr;
    EnemyScript* barrel = object->getComponent<EnemyScript>();
    if (!barrel) {
        eng::Log::error("MapEntityManager: barrel template '" + object->name() + "' has no enemy component");
        return nullptr;
    }
    ++barrelsSpawned;
    eng::World* w = &world();
    // Captures the world and not the manager, so removal at the end does not depend on the manager
    // still existing.
    barrel->OnReachedEndAction += [w](EnemyScript& e) { w->destroy(e.sceneObject()); };
    eng::Ref<MapEntityManager> self(this);
    barrel->OnDeathAction += [self](EnemyScript&) {
        if (MapEntityManager* m = self.get()) ++m->barrelsDestroyed;
    };
    return barrel;
}

void MapEntityManager::SpawnChest() {
    // Drawn before the template lookup, so a missing chest template uses up a random number all
    // the same.
    const float x = world().random().gameplay.range(-kSpawnHalfWidth, kSpawnHalfWidth);
    eng::SceneObject* object = spawn(chestPrefab, chestSpawnParent.get(), {x, spawnY, 0});
    if (!object) return;
    EnemyScript* chest = object->getComponent<EnemyScript>();
    if (!chest) {
        eng::Log::error("MapEntityManager: chest template '" + chestPrefab + "' has no enemy component");
        return;
    }
    ++chestsSpawned;
    eng::World* w = &world();
    chest->OnReachedEndAction += [w](EnemyScript& e) { w->destroy(e.sceneObject()); };
    eng::Ref<MapEntityManager> self(this);
    chest->OnDeathAction += [self](EnemyScript& e) {
        if (MapEntityManager* m = self.get()) {
            // Counted before the signal is raised, so a listener reading chestsDestroyed sees this
            // chest included.
            ++m->chestsDestroyed;
            m->onChestDestroyed(e);
        }
    };
}

void MapEntityManager::ClearAll() {
    for (eng::SceneObject* parent : {barrelSpawnParent.get(), chestSpawnParent.get()}) {
        if (!parent) continue;
        const auto& children = parent->transform().children();
        // Going from the last index down keeps the remaining indexes valid if destroy shortens the
        // list. With three children the order is 2, 1, 0, and with none the body never runs.
        for (size_t i = children.size(); i-- > 0;) world().destroy(children[i]->sceneObject());
    }
}

}  // namespace rs
