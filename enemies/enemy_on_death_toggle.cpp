/*
 * Subscribes to the enemy's death on creation and then inverts the active state of each listed
 * object.
 */
#include "enemies/enemy_on_death_toggle.h"

#include "enemies/enemy_script.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"

namespace rs {

void EnemyOnDeathToggle::onCreate() {
    EnemyScript* enemy = sceneObject().getComponentInParent<EnemyScript>(true);
    if (!enemy) return;
    eng::Ref<EnemyOnDeathToggle> self(this);
    enemy->OnDeathAction += [self](EnemyScript&) {
        EnemyOnDeathToggle* t = self.get();
        if (!t) return;
        // Each object flips from its own current state, so one list can hide some and show others;
        // an object listed twice ends unchanged.
        for (const auto& ref : t->toggledObject)
            if (eng::SceneObject* o = ref.get()) o->setActive(!o->activeSelf());
    };
}

void EnemyOnDeathToggle::remapReferences(const eng::CloneMap& map) {
    for (auto& r : toggledObject) map.remap(r);
}

}  // namespace rs
