#pragma once
// Keeps registered enemies from piling up: every pair whose circles overlap
// slides apart sideways (the larger partner moves the smaller one more), and
// each enemy is pulled back inside the play width. Only x ever changes.
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace rs {

class PushOutScript;

class AvoidanceManager : public eng::ComponentT<AvoidanceManager> {
public:
    static constexpr float kPullBackPerFrame = 0.25f;  // share of the overshoot per 1/60 s

    float maxForce = 1.3f;
    std::vector<PushOutScript*> entities;  // registered while enabled
    eng::Vec2 maxHorizontalRange{-3.5f, 3.5f};

    void Register(PushOutScript& entity);
    void Unregister(PushOutScript& entity);

    void onUpdate() override;
    // Copies start empty: entities register with the copy themselves.
    AvoidanceManager() = default;
    AvoidanceManager(const AvoidanceManager& o);

private:
    bool anyNested();
    template <bool Cached>
    void relax();
    // Working room, kept between frames.
    std::vector<eng::Vec3> positions_;
    std::vector<const eng::Transform*> sorted_;
};

}  // namespace rs
