/*
 * Visits each pair of registered enemies once per frame and moves both partners at once, so later
 * pairs measure positions that have already shifted. An enemy is drawn back toward the play range
 * after its pairs with later entries. The list holds plain pointers, so an entry must be
 * unregistered before its object goes away.
 */
#include "enemies/avoidance_manager.h"

#include <algorithm>

#include "enemies/push_out_script.h"
#include "engine/scene/world.h"

namespace rs {
namespace {

eng::Vec2 centre(const PushOutScript& e) { return (e.transform().position() + e.offset).xy(); }

void moveX(PushOutScript& e, float dx) {
    eng::Vec3 p = e.transform().position();
    p.x += dx;
    e.transform().setPosition(p);
}

}  // namespace

AvoidanceManager::AvoidanceManager(const AvoidanceManager& o)
    : ComponentT(o), maxForce(o.maxForce), maxHorizontalRange(o.maxHorizontalRange) {}

void AvoidanceManager::Register(PushOutScript& entity) {
    if (std::find(entities.begin(), entities.end(), &entity) == entities.end()) entities.push_back(&entity);
}

void AvoidanceManager::Unregister(PushOutScript& entity) { std::erase(entities, &entity); }

void AvoidanceManager::onUpdate() {
    const eng::Time& time = world().time();
    const float step = time.fixedDeltaTime;
    const size_t n = entities.size();
    for (size_t i = 0; i < n; ++i) {
        PushOutScript& a = *entities[i];
        for (size_t j = i + 1; j < n; ++j) {
            PushOutScript& b = *entities[j];
            const eng::Vec2 d = centre(a) - centre(b);
            const float r = a.pushOutRadius + b.pushOutRadius;
            // The radius test also guards the divisions by r below.
            if (r <= 0 || d.sqrMagnitude() > r * r) continue;
            const float push = step * d.normalized().x * maxForce * (1 - d.magnitude() / r);
            // Each partner's share is the other's radius over r: with radii 0.5 and 1, a moves 4/3
            // of push and b 2/3 the opposite way.
            moveX(a, 2 * push * (b.pushOutRadius / r));
            moveX(b, -2 * push * (a.pushOutRadius / r));
        }
        const float x = a.transform().position().x;
        float dx = 0;
        // At 60 frames per second, an x of 4.5 against a limit of 3.5 moves back by 0.25.
        if (x < maxHorizontalRange.x) dx = (maxHorizontalRange.x - x) * kPullBackPerFrame;
        else if (x > maxHorizontalRange.y) dx = (maxHorizontalRange.y - x) * kPullBackPerFrame;
        moveX(a, dx * time.deltaTime * 60);
    }
}

}  // namespace rs
