#pragma once
// A power-up pickup lying on the ground. It throbs to catch the eye; the hero
// takes it by touch, and it goes when it scrolls out of the play area.
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class SpriteRenderer;
}

namespace rs {

class PowerUpData;
class PowerUpManager;

class PowerUpScript : public eng::ComponentT<PowerUpScript> {
public:
    static constexpr float kThrobScale = 1.1f;
    static constexpr float kThrobHalfSeconds = 0.2f;  // out, then back

    eng::Ref<eng::SpriteRenderer> sprite;
    PowerUpData* powerUpData = nullptr;
    eng::Ref<PowerUpManager> manager;  // set by the manager that spawned it
    // Raised once, when the pickup is taken or scrolls away.
    eng::Signal<PowerUpScript&> OnDestroy;

    // The pickup's kind; its sprite takes the kind's look.
    void SetPowerUp(PowerUpData* data);

    void onCreate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void leave();
    bool gone_ = false;
};

}  // namespace rs
