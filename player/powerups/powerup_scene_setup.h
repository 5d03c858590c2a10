#pragma once
// The authored wiring of the power-up objects: the pickup, the big hammer
// (its look, timing and animation), the timer list and the reward icons.
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/math/vec.h"

namespace eng {
class AnimatorController;
}

namespace rs {

class PowerupEvent;

class PowerupSceneSetup : public eng::Asset {
public:
    struct Pickup {
        float radius = 0.35f;  // trigger, world units
        std::string sortingLayer = "Default";
        int order = 5;
    };
    struct Hammer {
        eng::Vec2 position{1.2f, 0.4f};  // where it stands when summoned
        std::string sprite;
        std::string shockwaveSprite;
        eng::Vec2 shockwaveOffset{0, 0};  // from the hammer's pivot
        float raisedAngle = 10;
        float groundAngle = 95;
        float swingSeconds = 0.5f;
        float lifetime = 1.5f;
        std::string sortingLayer = "Effects";
        std::shared_ptr<const eng::AnimatorController> animator;
    };
    struct TimerList {
        eng::Vec2 anchor{0, 1};      // of the screen
        eng::Vec2 position{30, -250};  // canvas units from the anchor
        eng::Vec2 rowSize{360, 110};
        float rowSpacing = 124;
        std::string background;
        eng::Color backgroundColor{0, 0, 0, 0.55f};
        eng::Color fillColor{1, 0.82f, 0.25f, 1};
        eng::Color fillBackColor{0, 0, 0, 0.6f};
        float fontSize = 34;
        std::shared_ptr<const eng::AnimatorController> animator;
    };
    struct RewardIcons {
        std::string coin;
        std::string energy;
        std::string gem;
        float scale = 1;
        std::string sortingLayer = "Overlay";
    };

    Pickup pickup;
    Hammer hammer;
    TimerList timers;
    RewardIcons icons;
    PowerupEvent* activationRequest = nullptr;  // asks for a power-up to be activated

    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

}  // namespace rs
