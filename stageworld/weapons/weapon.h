#pragma once
// The player's weapons: lists of cannons ticked together. The spread shot
// opens one more pair of side cannons per level; the focus fuse swaps to the
// whole group of cannons of its level.
#include <vector>

#include "engine/scene/component.h"

namespace sw {

class AWeaponCanon;

class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual int level() const = 0;
    virtual void setLevel(int level) = 0;
    virtual void UpdateLevel() = 0;
};

class AWeapon : public eng::Component {
public:
    AWeapon() = default;
    AWeapon(const AWeapon& o);

    std::vector<eng::Ref<eng::Component>> m_canons;  // AWeaponCanon
    float damageMultiplier = 1;
    float cadencyMultiplier = 1;

    eng::SceneObject* owner() const { return m_owner.get(); }
    virtual void Setup(eng::SceneObject* owner);
    // Ticks every cannon; true when any fired.
    virtual bool Tick();
    float dps() const;
    std::vector<AWeaponCanon*> canons() const;

    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    eng::Ref<eng::SceneObject> m_owner;
};

class AUpgradableWeapon : public AWeapon, public IUpgradable {
public:
    static constexpr int maxLevel = 5;
    int level() const override { return m_level; }
    // Clamped to 0..5; cannons that are upgradable follow; then UpdateLevel().
    void setLevel(int level) override;
    void Setup(eng::SceneObject* owner) override;
    virtual float GetDpsPerLevel(int level) const = 0;

protected:
    int m_level = 0;
};

class APlayerWeapon : public AUpgradableWeapon {
public:
    enum class EWeaponID { Blue = 0, Green = 1, BombBarrage = 2 };
    virtual EWeaponID id() const = 0;
};

class SpreadShotWeapon : public eng::ComponentT<SpreadShotWeapon, APlayerWeapon> {
public:
    float m_fireTimer = 0;
    EWeaponID id() const override { return EWeaponID::Blue; }
    void Setup(eng::SceneObject* owner) override;
    void UpdateLevel() override;
    float GetDpsPerLevel(int level) const override;
};

class FocusFuseWeapon : public eng::ComponentT<FocusFuseWeapon, APlayerWeapon> {
public:
    std::vector<eng::Ref<eng::SceneObject>> m_levelCanonGroups;  // by level 0..5
    EWeaponID id() const override { return EWeaponID::Green; }
    void Setup(eng::SceneObject* owner) override;
    void UpdateLevel() override;
    float GetDpsPerLevel(int level) const override;
    void onEnable() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void buildCanonList();
};

}  // namespace sw
