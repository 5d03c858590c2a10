#pragma once
// The player's timed shields: the invincibility bubble and the magnet, which
// widens its trigger to pull pickups in. Each shows a "dying" flag for its
// last seconds and leaves an end effect when it runs out.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace eng {
class Animator;
class CircleCollider2D;
}  // namespace eng

namespace sw {

class TimedPlayerEffect : public eng::Component {
public:
    std::string m_deathFX;  // template of the end effect, may be empty
    eng::Ref<eng::Animator> m_animator;
    float m_deathAnimDuration = 3;

    void Activate(float duration);
    void End();
    bool active() const { return m_active; }
    bool dying() const { return m_dying; }
    float timer() const { return m_timer; }

    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    virtual void show(bool on) = 0;
    bool m_active = false;
    bool m_dying = false;
    float m_timer = 0;
};

class PlayerShield : public eng::ComponentT<PlayerShield, TimedPlayerEffect> {
public:
    eng::Ref<eng::SceneObject> m_shieldActivated;  // shown while active
    void remapReferences(const eng::CloneMap& map) override;

protected:
    void show(bool on) override;
};

class PlayerMagnet : public eng::ComponentT<PlayerMagnet, TimedPlayerEffect> {
public:
    float m_minRadius = 1;
    float m_maxRadius = 3.5f;
    std::vector<eng::Ref<eng::SceneObject>> m_activatedObjects;
    eng::Ref<eng::CircleCollider2D> m_collider;  // the sphere trigger of the magnet object
    void remapReferences(const eng::CloneMap& map) override;

protected:
    void show(bool on) override;
};

}  // namespace sw
