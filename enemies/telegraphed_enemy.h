#pragma once
// A charger announced by a warning sign: it takes its place on the edge of
// the view (the top, or the right side when it charges sideways), shows the
// warning, and after a moment its body shoots across the screen. It cannot
// be hurt by ordinary shots and never holds up a wave: an obstacle to dodge.
#include "engine/math/vec.h"
#include "engine/routine/task.h"
#include "enemies/enemy_script.h"

namespace eng {
class Body2D;
}

namespace rs {

class TelegraphedEnemy : public eng::ComponentT<TelegraphedEnemy, EnemyScript> {
public:
    static constexpr float kSideStartBeyondEdge = 1;
    static constexpr float kDestroyBeyond = -20;
    // The view's half size when there is no camera (720 x 1280 design).
    static constexpr float kFallbackHalfHeight = 6.4f;
    static constexpr float kFallbackHalfWidth = 3.6f;

    float m_timeBeforeStart = 1;
    float m_distanceToDestroy = -5;  // not read
    eng::Ref<eng::SceneObject> m_warningObject;
    eng::Vec2 m_speed{0, 10};
    eng::Ref<eng::Body2D> bodyRigidbody;
    bool rightSide = false;

    void onEnable() override {}  // keeps health 0: no common first activation
    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

    bool charging() const { return charging_; }

private:
    eng::Task telegraph();
    eng::Vec2 viewHalfSize();
    bool charging_ = false;
    bool warnedOut_ = false;
};

}  // namespace rs
