#pragma once
// The big hammer a power-up summons: it rides the ground down with the map,
// swings, and at the moment its animation says the head hits the ground every
// enemy on the field takes its full health as damage (bosses half of it).
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
class SceneObject;
struct AnimationEvent;
}  // namespace eng

namespace rs {

class BigHammerScript : public eng::ComponentT<BigHammerScript> {
public:
    // The animation calls back through this event with index 0.
    static constexpr const char* kDispatchEvent = "EventDispatchIndex";
    static constexpr int kGroundHitIndex = 0;

    float time_ = 0;  // seconds since it was created
    eng::Ref<eng::Animator> eventDispatcher;
    float lifetime = 1.5f;  // seconds until it goes; 0 keeps it
    // The look: the swinging part turns from its authored angle down to
    // `groundAngle`, timed to land with the animation's hit; the shockwave
    // shows at the hit.
    eng::Ref<eng::SceneObject> swing;
    float groundAngle = 90;
    float swingSeconds = 0.5f;
    eng::Ref<eng::SceneObject> shockwave;
    int hits = 0;

    void OnGroundHit();

    void onCreate() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;
};

}  // namespace rs
