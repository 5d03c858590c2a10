#pragma once
// What the autoplay bot sees of the field in one frame: the hero, where it
// may go, and the things to dodge, shoot and pick up, each with its motion.
// Plain data: the senses fill it, the planner reads it. Buffers keep their
// room between frames.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"
#include "engine/physics/shape2d.h"

namespace rs {

struct AutoplayThreat {
    eng::Shape2D shape;         // where it is now
    eng::Vec2 velocity;         // units per second of game time
    float spreadPerSecond = 0;  // how far its course may bend (homing enemies)
    float weight = 1;           // 1: it kills; below 1: a nuisance (a slowing grip, a lane)
};

struct AutoplayTarget {
    uint64_t id = 0;  // stable while the enemy lives
    eng::Vec2 pos;
    eng::Vec2 velocity;
    float radius = 0.3f;
    float health01 = 1;
    bool hittable = true;  // inside the view and taking damage
};

struct AutoplayPickup {
    eng::Vec2 pos;
    eng::Vec2 velocity;
    float radius = 0.3f;
};

struct AutoplayView {
    eng::Vec2 hero;
    float heroRadius = 0.28f;
    eng::Vec2 boundsMin{-2.6f, -6.4f}, boundsMax{2.6f, 6.4f};  // where steering lets the hero go
    // Where the finger can take the hero without lifting (it stops at the screen's edges).
    eng::Vec2 reachMin{-1e6f, -1e6f}, reachMax{1e6f, 1e6f};
    float steerShare = 0.1f;  // share of the gap to the target closed per 1/60 s
    std::vector<AutoplayThreat> threats;
    std::vector<AutoplayTarget> targets;
    std::vector<AutoplayPickup> pickups;

    void clear() {
        threats.clear();
        targets.clear();
        pickups.clear();
    }
};

}  // namespace rs
