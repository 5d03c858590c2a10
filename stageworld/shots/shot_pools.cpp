/*
 * Keeps one ObjectPool per template name, made on first request under its own child object, and
 * sums or dismisses across them.
 */
#include "stageworld/shots/shot_pools.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "stageworld/shell/game_assets.h"

namespace sw {

void ShotPools::onCreate() { eng::claimSingleton(singleton, *this); }

void ShotPools::onDestroy() { m_pools.clear(); }

eng::SceneObject* ShotPools::get(const std::string& templateName) {
    auto it = m_pools.find(templateName);
    if (it == m_pools.end()) {
        // The template is looked up before anything is created, so an unknown name leaves no empty
        // pool behind and is looked up again next time.
        eng::SceneObject* t = GameAssets::find(world(), templateName);
        if (!t) return nullptr;
        eng::SceneObject& parent = world().create(templateName + "_pool", &transform());
        // The pool's objects are parented to the new child, which keeps templates apart.
        it = m_pools.emplace(templateName, std::make_unique<ObjectPool>(world(), std::vector{t}, 8, true, &parent)).first;
    }
    return it->second->Get();
}

void ShotPools::dismissAll() {
    for (auto& [name, p] : m_pools) p->DismissAll();
}

int ShotPools::made() const {
    int n = 0;
    for (const auto& [name, p] : m_pools) n += p->made();
    return n;
}

int ShotPools::inUse() const {
    int n = 0;
    for (const auto& [name, p] : m_pools) n += p->usedCount();
    return n;
}

}  // namespace sw
