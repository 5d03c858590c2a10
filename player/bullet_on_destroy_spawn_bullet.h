#pragma once
// Fires another shot where this one ended (under its parent), carrying the
// weapon's damage and factor; the new shot's damage is the weapon's alone.
#include "engine/scene/component.h"

namespace rs {

class BulletScript;

class BulletOnDestroySpawnBullet : public eng::ComponentT<BulletOnDestroySpawnBullet> {
public:
    const BulletScript* spawnedObject = nullptr;  // shot template

    void onStart() override;
};

}  // namespace rs
