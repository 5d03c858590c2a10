#pragma once
// The hero during a run: builds the chosen hero (body, own weapon, shooting
// point), ticks the weapons on every physics step while the run is on, dies
// at the first damaging contact unless shielded or the run forbids it,
// revives, returns to its start between runs, and shows the active
// power-ups. It has no hit points.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace eng {
class Animator;
class SceneObject;
class SpriteRenderer;
class CloneMap;
class Collider2D;
}  // namespace eng

namespace rs {

class Assets;
class IntVariable;
class PowerUpData;
class MainWeaponScript;
class WeaponBase;
class DragInputReceiver;

class PlayerScript : public eng::ComponentT<PlayerScript> {
public:
    static constexpr float kResetSeconds = 0.6f;
    static constexpr float kResetDelayAfterDeath = 1;
    static constexpr eng::Color kSlowdownTint{1, 0, 0, 1};

    eng::Color abilityBoostPowerupColor{1, 0.62f, 0.25f, 1};
    Assets* m_gameAssets = nullptr;
    IntVariable* currentVikingIndex = nullptr;
    eng::Ref<eng::SceneObject> fxParent;  // scaled by the hero's fxScale
    eng::Ref<eng::SceneObject> shieldFX, fireFX, slowdownFX;
    PowerUpData* thunderPowerup = nullptr;
    PowerUpData* shieldPowerup = nullptr;
    PowerUpData* magnetPowerup = nullptr;
    PowerUpData* abilityBoostPowerup = nullptr;
    eng::Ref<eng::SceneObject> m_skinParent;
    eng::Ref<MainWeaponScript> mainWeaponScript;
    eng::Ref<eng::SceneObject> currentVikingWeapon;
    eng::Ref<eng::SceneObject> weaponsParent;
    eng::Ref<eng::SceneObject> bulletParent;
    eng::Ref<eng::SceneObject> shootingPos;
    eng::Ref<eng::SceneObject> electricityAreaDmg;
    eng::Ref<eng::SceneObject> magnetEffect;
    eng::Signal<PlayerScript&> onDead;
    bool isDead = false;
    std::string killedBy;  // what the fatal contact was ("Parent/Object/Child"), empty before any
    bool isStarted = false;
    eng::Ref<eng::Animator> m_archerAnimator;
    std::vector<eng::Ref<eng::SpriteRenderer>> vikingSRs;
    std::vector<eng::Ref<WeaponBase>> additionalWeapons;
    eng::Ref<DragInputReceiver> inputReceiver;
    eng::Vec3 resetPos;
    // Every test must answer true for the hero to die, asked in registration order.
    std::vector<std::function<bool(PlayerScript&)>> deathAllowedFuncs;

    void Setup(int skinID);
    void ResetState(bool tweenPos);
    void SetStarted() { isStarted = true; }
    void StopShooting() { isStarted = false; }
    void SetFinished();
    void Revive();
    void DisableInput();
    void DieIfCan();
    void StartFireFx();
    void StopFireFx();
    void SetSlowdownFx(bool isSlowdown);

    // The hero the body shows (its index in the hero table), -1 before Setup.
    int currentSkin() const { return currentSkin_; }
    bool shieldActive() const;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void onPhysicsStep() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void tintBody(eng::Color c);
    void follow(PowerUpData* powerUp, const eng::Ref<eng::SceneObject>& effect);
    void setSteering(bool enabled);

    int currentSkin_ = -1;
    bool slowdownShown_ = false;
    eng::Tween resetTween_;
    uint32_t boostBeginId_ = 0, boostEndId_ = 0;
    PowerUpData* subscribedBoost_ = nullptr;
};

}  // namespace rs
