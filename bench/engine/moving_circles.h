#pragma once
// The trigger-physics benchmark scene: circles of radius 0.1 to 0.5 on a
// field 8 units wide whose height keeps the density of 2,000 circles on
// 8 × 20, moved by code in straight lines that bounce off the edges, every
// one listening for all three trigger phases, in ten tags. Shared by
// engine_bench and the Box2D comparison, which builds its own world from the
// same layout.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/services/random.h"
#include "engine/testing/test_world.h"

namespace eng::bench {

constexpr int kDenseCircles = 2000;
constexpr float kStep = 0.02f;
constexpr float kFieldWidth = 8;

struct CircleLayout {
    float height = 0;
    std::vector<Vec2> positions, velocities;
    std::vector<float> radii;

    // The same `count` circles for every engine and run.
    explicit CircleLayout(int count, uint64_t seed = 2024) : height(20.0f * static_cast<float>(count) / 2000.0f) {
        Random rng(seed);
        for (int i = 0; i < count; ++i) {
            positions.push_back({rng.range(0.0f, kFieldWidth), rng.range(0.0f, height)});
            radii.push_back(rng.range(0.1f, 0.5f));
            velocities.push_back(rng.insideUnitCircle() * 2.0f);
        }
    }
    // Straight lines, bouncing off the field's edges.
    void advance(size_t i) {
        Vec2& p = positions[i];
        Vec2& v = velocities[i];
        p += v * kStep;
        if (p.x < 0 || p.x > kFieldWidth) v.x = -v.x;
        if (p.y < 0 || p.y > height) v.y = -v.y;
    }
};

struct HitCounter : ComponentT<HitCounter> {
    int64_t* calls = nullptr;
    void onTriggerEnter(Collider2D&) override { ++*calls; }
    void onTriggerStay(Collider2D&) override { ++*calls; }
    void onTriggerExit(Collider2D&) override { ++*calls; }
};

class MovingCircles {
public:
    explicit MovingCircles(int count) : layout_(count) {
        World& world = tw_.world();
        std::vector<Tag> tags;
        for (int t = 0; t < 10; ++t) tags.emplace_back("bench" + std::to_string(t));
        for (int i = 0; i < count; ++i) {
            SceneObject& o = world.create("circle");
            o.setTag(tags[static_cast<size_t>(i % 10)]);
            o.transform().setPosition(Vec3(layout_.positions[static_cast<size_t>(i)]));
            o.addComponent<CircleCollider2D>().radius = layout_.radii[static_cast<size_t>(i)];
            o.addComponent<HitCounter>().calls = &calls;
            transforms_.push_back(&o.transform());
        }
    }
    // Moves every circle as its scripted mover would, outside the step.
    void move() {
        for (size_t i = 0; i < transforms_.size(); ++i) {
            layout_.advance(i);
            transforms_[i]->setPosition(Vec3(layout_.positions[i]));
        }
    }
    void step() { tw_.world().physics().step(kStep); }
    int contacts() { return tw_.world().physics().contactCount(); }

    int64_t calls = 0;  // trigger calls so far

private:
    eng::testing::TestWorld tw_;
    CircleLayout layout_;
    std::vector<Transform*> transforms_;
};

}  // namespace eng::bench
