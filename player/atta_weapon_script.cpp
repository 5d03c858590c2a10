/*
 * Fires shots that circle the weapon's object and tracks the living ones to hold them to
 * maxBullets. When a shot ends, its handler destroys the object and removes it from the list,
 * which makes room for another.
 */
#include "player/atta_weapon_script.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "player/circular_bullet.h"

namespace rs {

// Prunes before counting, so a shot whose object vanished without its handler running does not
// occupy a place for good.
int ATTAWeaponScript::AliveCount() {
    std::erase_if(aliveBullets, [](const eng::Ref<eng::SceneObject>& r) { return !r.get(); });
    return static_cast<int>(aliveBullets.size());
}

void ATTAWeaponScript::Shoot() {
    // A full ring fires nothing, and makes no sound for a shot that is not there.
    if (AliveCount() >= maxBullets) return;
    VikingWeaponScript::Shoot();
    BulletScript* shot = Fire(shootingPoint(), kStraightUp, false);
    if (!shot) return;
    // A shot of another type gets no orbit settings but still counts towards the limit.
    if (auto* orbit = dynamic_cast<CircularBullet*>(shot)) {
        orbit->parent = &sceneObject();
        orbit->defaultRadius = bulletRadius;
        orbit->shiftY = kOrbitRaise;
    }
    // The handler can outlive the weapon, so it captures a reference it can test instead of a bare
    // `this`.
    eng::Ref<ATTAWeaponScript> self(this);
    eng::Ref<eng::SceneObject> object(&shot->sceneObject());
    aliveBullets.push_back(object);
    shot->OnDestroy += [self, object](BulletScript& s) {
        s.world().destroy(s.sceneObject());
        if (ATTAWeaponScript* w = self.get()) std::erase(w->aliveBullets, object);
    };
}

}  // namespace rs
