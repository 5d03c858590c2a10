/*
 * Gives static access to the scene's group objects through the one registered EntitiesParents. The
 * component claims the singleton when created; until then, or once it is gone, the group getters
 * return null, so callers must check.
 */
#include "stageworld/common/entities_parents.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"

namespace sw {

namespace {
// The member pointer picks which group to read, so the four getters share the same two null
// checks: no instance, and no object behind the reference.
eng::Transform* groupOf(eng::Ref<eng::SceneObject> EntitiesParents::* member) {
    EntitiesParents* p = EntitiesParents::instance();
    if (!p) return nullptr;
    eng::SceneObject* o = (p->*member).get();
    return o ? &o->transform() : nullptr;
}
}  // namespace

// Each object reference the component holds must pass through the map here; a newly added field
// has to join this list.
void EntitiesParents::remapReferences(const eng::CloneMap& map) {
    for (auto& s : spawns) map.remap(s);
    for (auto* r : {&rightBonusSpawn, &leftBonusSpawn, &bulletsParent, &enemiesParent, &fxParent, &moneyParent})
        map.remap(*r);
}

void EntitiesParents::onCreate() { eng::claimSingleton(singleton, *this); }

eng::Transform* EntitiesParents::bullets() { return groupOf(&EntitiesParents::bulletsParent); }
eng::Transform* EntitiesParents::enemies() { return groupOf(&EntitiesParents::enemiesParent); }
eng::Transform* EntitiesParents::fx() { return groupOf(&EntitiesParents::fxParent); }
eng::Transform* EntitiesParents::money() { return groupOf(&EntitiesParents::moneyParent); }

// Missing groups are skipped, so the result holds no nulls and may have fewer than four entries.
// Spawn points are not part of it.
std::vector<eng::SceneObject*> EntitiesParents::groups() const {
    std::vector<eng::SceneObject*> out;
    for (const eng::Ref<eng::SceneObject>* r : {&bulletsParent, &enemiesParent, &fxParent, &moneyParent})
        if (eng::SceneObject* o = r->get()) out.push_back(o);
    return out;
}

}  // namespace sw
