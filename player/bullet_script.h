#pragma once
// A hero's shot: it flies on frame time, damages the enemies it touches and
// leaves a pooled impact effect. It ends (OnDestroy) at shot destroyers, and
// at its first damaging hit unless it pierces; its owner then pools or
// destroys it. A piercing shot damages each enemy it crosses once, but can
// hit one again after hitting another in between.
#include <string>
#include <string_view>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "player/shot_callbacks.h"
#include "util/sfx_type.h"

namespace eng {
class Collider2D;
class CloneMap;
}  // namespace eng

namespace rs {

class BulletFxScript;
class EnemyScript;

class BulletScript : public eng::ComponentT<BulletScript> {
public:
    static constexpr float kFrostSlowSeconds = 2;

    bool baseHealthBasedDamage = false;
    float defaultDamage = 1;
    float baseHealthDamageMul = 1;
    bool destroyOnEnemyDamage = true;  // false: piercing
    bool slowEnemyOnHit = false;
    SFXType playSfxOnStart = SFXType::None;
    SFXType playSfxOnHit = SFXType::None;
    static constexpr int kPrewarmedFx = 12;  // impact effects made with their pool
    eng::Ref<BulletFxScript> fxPrefab;  // impact effect template, may be empty
    float bulletSpeedMul = 1;
    float weaponDamage = 0;  // added by the weapon's upgrade
    float damageMul = 1;     // power-ups, the ability boost
    eng::Vec2 bulletVel{0, 0};
    ShotCallbacks OnDestroy;
    eng::Ref<EnemyScript> lastDamagedEnemy;
    std::string defaultFxPoolName = "default";

    float GetDamage() const;
    // Sets up the named pool of this shot's impact effect.
    void InitFxPool(std::string_view name);
    virtual void UpdateMovement();
    virtual void SpawnFx();

    // Raises OnDestroy, once per use: two contacts in one step cannot pool a shot twice.
    void End();
    bool ended() const { return ended_; }

    void onCreate() override {}
    void onStart() override { StartStep(); }
    void onEnable() override;
    void onUpdate() override { UpdateMovement(); }
    void onTriggerEnter(eng::Collider2D& other) override;

protected:
    // What the shot does when it first starts: its start sound.
    virtual void StartStep();
    // The default flight: velocity × frame time × speed factor, z kept at 0.
    void moveByVelocity();
    void faceAlong(eng::Vec2 direction);

private:
    bool ended_ = false;
};

}  // namespace rs
