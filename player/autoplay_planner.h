#pragma once
// The autoplay bot's choice of where the hero should head: it tries a fan of
// courses from where the hero is, plays each one a second ahead with the
// steering's smoothing against everything that moves, and takes the course
// that stays clear, lines up under the enemy it is after and passes over
// pickups, without twitching from one frame to the next.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"
#include "player/autoplay_view.h"

namespace rs {

struct AutoplayPlan {
    eng::Vec2 target;          // where the hero should head
    bool hit = false;          // the chosen course still runs into something
    bool threatened = false;   // standing still would run into something
    bool calm = false;         // nothing comes near the hero standing still
    uint64_t focus = 0;        // the enemy it lines up under (0: none)
    bool chasingPickup = false;
};

class AutoplayPlanner {
public:
    struct Tuning {
        float horizon = 1.0f;       // seconds looked ahead
        int stepFrames = 2;         // frames of 1/60 s between two looks
        float hitMargin = 0.1f;     // clearance under which a pass counts as a hit: the looks are apart
        float nearMargin = 0.45f;   // clearance under which a pass counts as close
        float homeY = -3.6f;        // where the hero likes to stand
        float topKeepOut = 2.5f;    // the hero keeps this far below the top of its area
        float bottomKeepOut = 0.8f;
        float hitCost = 1000;
        float nearCost = 3;
        float attackValue = 10;
        float pickupValue = 12;
        float heightCost = 1;       // per unit away from homeY
        float twitchCost = 0.8f;    // per unit away from the previous target
        float edgeCost = 2;
    };
    Tuning tuning;

    AutoplayPlan plan(const AutoplayView& view);
    void reset();

    struct Course {
        bool hit = false;
        float hitTime = 0;   // the first look that hits
        float hitLooks = 0;  // looks that hit, sooner ones weighing more
        float near = 0;
        float pickups = 0;
        int pickupsTouched = 0;
    };
    // The hero heading for `target` from where it is now, over the horizon.
    Course evaluate(const AutoplayView& view, eng::Vec2 target) const;

private:
    float danger(const Course& c) const;
    float attack(const AutoplayView& view, eng::Vec2 target, const AutoplayTarget* focus) const;
    const AutoplayTarget* chooseFocus(const AutoplayView& view) const;
    eng::Vec2 clampTarget(const AutoplayView& view, eng::Vec2 p) const;

    std::vector<eng::Vec2> candidates_;
    eng::Vec2 last_;
    bool hasLast_ = false;
    uint64_t focus_ = 0;
};

// Signed distance from `p` to the shape (negative inside).
float signedDistance(const eng::Shape2D& shape, eng::Vec2 p);

}  // namespace rs
