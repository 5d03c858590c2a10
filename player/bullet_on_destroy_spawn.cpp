#include "player/bullet_on_destroy_spawn.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "player/bullet_script.h"

namespace rs {

// After the owner's entry: the owner registers when it fires, before the shot starts.
void BulletOnDestroySpawn::onStart() {
    BulletScript* shot = sceneObject().getComponent<BulletScript>();
    if (!shot) return;
    const eng::SceneObject* spawned = spawnedObject;
    const float life = lifetime;
    shot->OnDestroy += [spawned, life](BulletScript& s) {
        if (!spawned) return;
        eng::World& w = s.world();
        eng::SceneObject& o = w.instantiate(*spawned, s.transform().parent());
        o.transform().setPosition(s.transform().position());
        if (life > 0) w.destroy(o, life);
    };
}

}  // namespace rs
