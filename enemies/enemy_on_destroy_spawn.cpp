/*
 * Subscribes to the enemy's death on creation and instantiates a template in its place.
 */
#include "enemies/enemy_on_destroy_spawn.h"

#include "enemies/enemy_script.h"
#include "engine/math/quat.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

void EnemyOnDestroySpawn::onCreate() {
    EnemyScript* enemy = sceneObject().getComponentInParent<EnemyScript>(true);
    if (!enemy) return;
    eng::Ref<EnemyOnDestroySpawn> self(this);
    enemy->OnDeathAction += [self](EnemyScript& e) {
        EnemyOnDestroySpawn* s = self.get();
        if (!s || !s->spawnedObject) return;
        // Position and parent come from the enemy, not from this component, which may sit on a
        // child; the enemy's rotation is not passed on.
        eng::Transform& t = e.transform();
        e.world().instantiate(*s->spawnedObject, t.position(), eng::Quat::identity(), t.parent());
    };
}

}  // namespace rs
