#pragma once
// Base of everything an enemy shoots through: a single cannon or a weapon
// that groups cannons. An attack behaviour, a boss object or a drone ticks
// it, or it ticks itself (autoTick).
#include "engine/math/quat.h"
#include "engine/scene/component.h"

namespace sw {

class Socket;

class AShooter : public eng::ComponentT<AShooter> {
public:
    bool autoShoot = false;  // a due cannon fires by itself
    bool autoTick = false;   // ticks itself every frame
    eng::Ref<eng::SceneObject> target;  // the player
    float m_cadency = 1;     // seconds between shots

    eng::SceneObject* owner() const { return m_owner.get(); }
    float cadency() const { return m_cadency; }

    virtual void Setup(eng::SceneObject* owner, eng::SceneObject* target);
    virtual void Shoot() {}
    // True when a shot was fired in this call.
    virtual bool Tick() { return false; }

    void onStart() override;
    void onUpdate() override;

protected:
    eng::Ref<eng::SceneObject> m_owner;
    eng::Ref<Socket> m_socket;
    eng::Quat m_defaultRotation;
};

}  // namespace sw
