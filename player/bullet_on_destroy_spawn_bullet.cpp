/*
 * When the shot on the same object ends, its OnDestroy callback clones a template shot at that
 * spot, hands over the damage values and makes the clone destroy itself on ending.
 */
#include "player/bullet_on_destroy_spawn_bullet.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "player/bullet_script.h"

namespace rs {

void BulletOnDestroySpawnBullet::onStart() {
    BulletScript* shot = sceneObject().getComponent<BulletScript>();
    if (!shot) return;
    const BulletScript* spawned = spawnedObject;
    shot->OnDestroy += [spawned](BulletScript& s) {
        if (!spawned) return;
        eng::World& w = s.world();
        eng::SceneObject& o = w.instantiate(spawned->sceneObject(), s.transform().parent());
        o.transform().setPosition(s.transform().position());
        BulletScript* b = o.getComponent<BulletScript>();
        if (!b) return;
        // With these two cleared, GetDamage gives weaponDamage * damageMul: 3 and 2 make 6.
        b->baseHealthBasedDamage = false;
        b->defaultDamage = 0;
        b->weaponDamage = s.weaponDamage;
        b->damageMul = s.damageMul;
        // Nobody else owns it: it goes when it ends.
        b->OnDestroy += [](BulletScript& self) { self.world().destroy(self.sceneObject()); };
    };
}

}  // namespace rs
