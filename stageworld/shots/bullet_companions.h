#pragma once
// Companions on an enemy shot: homing in on the player, and laying a trail
// of shots behind it (at most two pieces a frame; only inside the field).
#include <string>

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace sw {

class EnemyBullet;

class BulletHoming : public eng::ComponentT<BulletHoming> {
public:
    float m_multiplier = 1;
    bool m_perfectAim = false;
    float horizontalModifier() const { return m_horizontalModifier; }
    void onUpdate() override;

private:
    float m_horizontalModifier = 0;
};

class BulletTrail : public eng::ComponentT<BulletTrail> {
public:
    std::string m_trailPrefab;
    float m_distanceBetweenTrail = 0.5f;
    int trailLength = 0;
    bool m_keepParentRotation = false;
    float m_spawnDelayWhenStatic = 1;

    int placed() const { return m_placed; }
    eng::Vec3 nextTrail() const { return m_nextTrail; }
    void onEnable() override;
    void onUpdate() override;

private:
    void place(EnemyBullet& shot, bool moving);
    eng::Vec3 m_lastPlacedTrail, m_nextTrail;
    float m_timeSinceLastSpawn = 0;
    int m_placed = 0;
};

}  // namespace sw
