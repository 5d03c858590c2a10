/*
 * Spreads registered entities sideways once per update. onUpdate first asks anyNested whether
 * moving one entity could carry another along, then runs relax with or without a position cache.
 * relax handles each pair once, in list order, and works on positions already changed by earlier
 * pairs, so the order of registration affects the result.
 */
#include "enemies/avoidance_manager.h"

#include <algorithm>

#include "enemies/push_out_script.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace rs {

AvoidanceManager::AvoidanceManager(const AvoidanceManager& o)
    : ComponentT(o), maxForce(o.maxForce), maxHorizontalRange(o.maxHorizontalRange) {}

// Registering twice has no effect. A second entry would repeat the entity's pushes and pull-back,
// and anyNested would take it for two on one object.
void AvoidanceManager::Register(PushOutScript& entity) {
    if (std::find(entities.begin(), entities.end(), &entity) == entities.end()) entities.push_back(&entity);
}

void AvoidanceManager::Unregister(PushOutScript& entity) { std::erase(entities, &entity); }

bool AvoidanceManager::anyNested() {
    // The addresses are sorted so that equal ones become neighbours and each ancestor can be
    // looked up by binary search.
    sorted_.clear();
    for (const PushOutScript* e : entities) sorted_.push_back(&e->transform());
    std::sort(sorted_.begin(), sorted_.end());
    if (std::adjacent_find(sorted_.begin(), sorted_.end()) != sorted_.end()) return true;  // two on one object
    for (const PushOutScript* e : entities)
        for (const eng::Transform* t = e->transform().parent(); t; t = t->parent())
            if (std::binary_search(sorted_.begin(), sorted_.end(), t)) return true;
    return false;
}

void AvoidanceManager::onUpdate() {
    // Entities are almost never inside each other's hierarchy; then moving
    // one leaves the others where they were, and each position need only be
    // read once and again after each of its own moves.
    if (anyNested())
        relax<false>();
    else
        relax<true>();
}

template <bool Cached>
void AvoidanceManager::relax() {
    const eng::Time& time = world().time();
    const float step = time.fixedDeltaTime;
    const size_t n = entities.size();
    if constexpr (Cached) {
        positions_.resize(n);
        for (size_t i = 0; i < n; ++i) positions_[i] = entities[i]->transform().position();
    }
    auto position = [this](size_t i) {
        if constexpr (Cached) return positions_[i];
        else return entities[i]->transform().position();
    };
    auto move = [&](size_t i, float dx) {
        eng::Vec3 p = position(i);
        p.x += dx;
        eng::Transform& t = entities[i]->transform();
        t.setPosition(p);
        // The position is read back rather than copied from p, so the cache holds exactly what the
        // transform reports.
        if constexpr (Cached) positions_[i] = t.position();
    };
    for (size_t i = 0; i < n; ++i) {
        const PushOutScript& a = *entities[i];
        for (size_t j = i + 1; j < n; ++j) {
            const PushOutScript& b = *entities[j];
            // d points from b to a, so a positive push moves a away from b.
            const eng::Vec2 d = (position(i) + a.offset).xy() - (position(j) + b.offset).xy();
            const float r = a.pushOutRadius + b.pushOutRadius;
            // The test on r also keeps the divisions below from dividing by zero.
            if (r <= 0 || d.sqrMagnitude() > r * r) continue;
            // Radii 1 (a) and 0.5 (b), with a 0.75 to the right of b, a step of 0.02 and maxForce
            // 1.3: push is 0.02 * 1 * 1.3 * 0.5 = 0.013, so a moves about 0.0087 right and b about
            // 0.0173 left.
            const float push = step * d.normalized().x * maxForce * (1 - d.magnitude() / r);
            move(i, 2 * push * (b.pushOutRadius / r));
            move(j, -2 * push * (a.pushOutRadius / r));
        }
        // Every pair containing i has been handled by now, so the pull-back sees its final push.
        // At x = 4.5 with a limit of 3.5, dx is -0.25; a frame of 1/30 s doubles that to -0.5.
        const float x = position(i).x;
        float dx = 0;
        if (x < maxHorizontalRange.x) dx = (maxHorizontalRange.x - x) * kPullBackPerFrame;
        else if (x > maxHorizontalRange.y) dx = (maxHorizontalRange.y - x) * kPullBackPerFrame;
        move(i, dx * time.deltaTime * 60);
    }
}

}  // namespace rs
