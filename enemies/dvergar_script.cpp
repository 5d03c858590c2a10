/*
 * Finds the EnemyScript beside it once, then hands it and its plr to the attack on each update.
 */
#include "enemies/dvergar_script.h"

#include "enemies/enemy_script.h"
#include "engine/scene/scene_object.h"

namespace rs {

void DvergarScript::onCreate() { enemy_ = sceneObject().getComponent<EnemyScript>(); }

void DvergarScript::onUpdate() {
    if (EnemyScript* e = enemy_.get()) attack.update(*e, e->plr.get());
}

}  // namespace rs
