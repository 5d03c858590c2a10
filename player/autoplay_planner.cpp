#include "player/autoplay_planner.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace rs {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Course offsets from the hero: fine steps near it, long ones for a quick dash.
constexpr float kOffsetsX[] = {-3, -2, -1.3f, -0.8f, -0.4f, 0, 0.4f, 0.8f, 1.3f, 2, 3};
constexpr float kOffsetsY[] = {-1.6f, -0.8f, 0, 0.8f, 1.6f};
// Shots climb fast but not at once: aim a little ahead of a drifting enemy.
constexpr float kAimLead = 0.3f;
constexpr float kAlignSlack = 0.35f;  // beyond the enemy's radius, still a hit
constexpr float kOtherTargetsShare = 0.25f;
constexpr float kFocusBelowHero = 1.2f;  // an enemy this close above is dodged, not aimed at
constexpr float kFocusAboveView = 3;     // enemies about to come in are worth lining up for
constexpr float kFocusKeep = 1;          // priority bonus of the current focus
constexpr float kEdgeBand = 0.4f;
constexpr float kPickupReach = 0.05f;
constexpr float kHitLookShare = 0.05f;  // of the hit cost, per look spent inside
constexpr float kSweepStep = 0.12f;     // the hero may move this far between two looks

}  // namespace

// For a box, local is how far p lies beyond the faces on each axis. Outside, the positive parts
// give the distance: 3 and 4 beyond give 5. Inside, both are negative and the larger one is the
// depth to the nearest face.
float signedDistance(const eng::Shape2D& s, eng::Vec2 p) {
    const eng::Vec2 d = p - s.center;
    if (s.kind == eng::Shape2D::Kind::Circle) return d.magnitude() - s.radius;
    const eng::Vec2 local{std::fabs(eng::dot(d, s.axisX)) - s.halfExtents.x,
                          std::fabs(eng::dot(d, s.axisY())) - s.halfExtents.y};
    const eng::Vec2 outside{std::max(local.x, 0.0f), std::max(local.y, 0.0f)};
    return outside.magnitude() + std::min(std::max(local.x, local.y), 0.0f);
}

void AutoplayPlanner::reset() {
    hasLast_ = false;
    focus_ = 0;
}

eng::Vec2 AutoplayPlanner::clampTarget(const AutoplayView& v, eng::Vec2 p) const {
    const float minY = std::min(v.boundsMin.y + tuning.bottomKeepOut, v.boundsMax.y);
    const float maxY = std::max(v.boundsMax.y - tuning.topKeepOut, minY);
    eng::Vec2 out{eng::mathf::clamp(p.x, v.boundsMin.x, v.boundsMax.x), eng::mathf::clamp(p.y, minY, maxY)};
    // Only courses the finger can drag without lifting; a reach that misses the area leaves it alone.
    if (v.reachMin.x <= v.reachMax.x) out.x = eng::mathf::clamp(out.x, v.reachMin.x, v.reachMax.x);
    if (v.reachMin.y <= v.reachMax.y) out.y = eng::mathf::clamp(out.y, v.reachMin.y, v.reachMax.y);
    return out;
}

AutoplayPlanner::Course AutoplayPlanner::evaluate(const AutoplayView& v, eng::Vec2 target) const {
    Course c;
    const int frames = std::max(1, static_cast<int>(std::lround(tuning.horizon / kFrame)));
    const int step = std::max(1, tuning.stepFrames);
    const float share = eng::mathf::clamp01(v.steerShare);
    // Each pickup counts once; a course can cross a handful of them at most.
    uint32_t touched = 0;
    eng::Vec2 p = v.hero, looked = v.hero;
    for (int k = 1; k <= frames; ++k) {
        p += (target - p) * share;
        p.x = eng::mathf::clamp(p.x, v.boundsMin.x, v.boundsMax.x);
        p.y = eng::mathf::clamp(p.y, v.boundsMin.y, v.boundsMax.y);
        // A quick dash gets a look every frame: it could pass through a shot between two looks.
        if (k % step != 0 && (p - looked).sqrMagnitude() < kSweepStep * kSweepStep) continue;
        looked = p;
        const float t = static_cast<float>(k) * kFrame;
        const float late = 1 - 0.5f * t / tuning.horizon;  // what comes sooner matters more
        bool hitNow = false;
        for (const AutoplayThreat& th : v.threats) {
            eng::Shape2D s = th.shape;
            s.center += th.velocity * t;
            const float clearance = signedDistance(s, p) - v.heroRadius - th.spreadPerSecond * t;
            if (clearance < tuning.hitMargin && th.weight >= 1) {
                hitNow = true;
                continue;
            }
            if (clearance < tuning.nearMargin)
                c.near += (1 - clearance / tuning.nearMargin) * std::min(th.weight, 1.0f) * late;
        }
        if (hitNow) {
            if (!c.hit) c.hitTime = t;
            c.hit = true;
            c.hitLooks += late;  // of two courses that both get hit, the one that gets out sooner
        }
        for (size_t i = 0; i < v.pickups.size() && i < 32; ++i) {
            if (touched & (1u << i)) continue;
            const AutoplayPickup& pk = v.pickups[i];
            const eng::Vec2 at = pk.pos + pk.velocity * t;
            const float reach = v.heroRadius + pk.radius + kPickupReach;
            if ((p - at).sqrMagnitude() < reach * reach) {
                touched |= 1u << i;
                c.pickups += late;
                ++c.pickupsTouched;
            }
        }
    }
    return c;
}

float AutoplayPlanner::danger(const Course& c) const {
    const float near = tuning.nearCost * c.near;
    if (!c.hit) return near;
    // An earlier hit costs more: with the default tuning, one at 0.5 s costs 1500 and one at 1 s
    // costs 1000, plus up to 50 for each look spent inside. This outweighs what attack and a few
    // pickups can earn.
    return tuning.hitCost * (2 - c.hitTime / tuning.horizon) + tuning.hitCost * kHitLookShare * c.hitLooks + near;
}

const AutoplayTarget* AutoplayPlanner::chooseFocus(const AutoplayView& v) const {
    const AutoplayTarget* best = nullptr;
    float bestPriority = 0;
    const float span = std::max(1.0f, v.boundsMax.y - v.boundsMin.y);
    for (const AutoplayTarget& t : v.targets) {
        const float above = t.pos.y - v.hero.y;
        if (above < kFocusBelowHero || t.pos.y > v.boundsMax.y + kFocusAboveView) continue;
        // Wounded and close enemies come first. The kept focus gets a bonus worth half a health
        // bar, so the aim doesn't flip between similar enemies.
        float priority = 2 * (1 - t.health01) + (1 - eng::mathf::clamp01(above / span));
        if (t.id == focus_) priority += kFocusKeep;
        if (!t.hittable) priority -= 0.5f;
        // Priorities can be negative, so the first enemy that qualifies is taken whatever its
        // value.
        if (!best || priority > bestPriority) {
            best = &t;
            bestPriority = priority;
        }
    }
    return best;
}

float AutoplayPlanner::attack(const AutoplayView& v, eng::Vec2 target, const AutoplayTarget* focus) const {
    auto aligned = [&](const AutoplayTarget& t) {
        // Only x matters: the value falls from 1 straight under the predicted position to 0 at the
        // radius plus slack. For a radius of 0.3 that is 0.65 away, and 0.325 gives a half.
        const float x = t.pos.x + t.velocity.x * kAimLead;
        return std::max(0.0f, 1 - std::fabs(target.x - x) / (t.radius + kAlignSlack));
    };
    float value = 0;
    if (focus) value += tuning.attackValue * aligned(*focus) * (focus->hittable ? 1 : 0.6f);
    float others = 0;
    for (const AutoplayTarget& t : v.targets)
        if (&t != focus && t.hittable && t.pos.y > v.hero.y + kFocusBelowHero) others += aligned(t);
    // Capping the others at 2 limits them to half of what a perfect line-up under a hittable focus
    // earns.
    return value + tuning.attackValue * kOtherTargetsShare * std::min(others, 2.0f);
}

AutoplayPlan AutoplayPlanner::plan(const AutoplayView& v) {
    AutoplayPlan out;
    const AutoplayTarget* focus = chooseFocus(v);
    focus_ = focus ? focus->id : 0;
    out.focus = focus_;
    if (!hasLast_) {
        last_ = v.hero;
        hasLast_ = true;
    }

    candidates_.clear();
    candidates_.push_back(clampTarget(v, v.hero));
    candidates_.push_back(clampTarget(v, last_));
    for (float dy : kOffsetsY)
        for (float dx : kOffsetsX) candidates_.push_back(clampTarget(v, v.hero + eng::Vec2{dx, dy}));
    if (focus) {
        candidates_.push_back(clampTarget(v, {focus->pos.x, v.hero.y}));
        candidates_.push_back(clampTarget(v, {focus->pos.x, tuning.homeY}));
    }
    for (const AutoplayPickup& pk : v.pickups) {
        candidates_.push_back(clampTarget(v, {pk.pos.x, v.hero.y}));
        candidates_.push_back(clampTarget(v, {pk.pos.x, tuning.homeY}));
    }

    const float edgeLeft = v.boundsMin.x + kEdgeBand, edgeRight = v.boundsMax.x - kEdgeBand;
    float bestScore = 0;
    bool first = true;
    Course best;
    for (eng::Vec2 c : candidates_) {
        const Course course = evaluate(v, c);
        float score = -danger(course) + attack(v, c, focus);
        score += tuning.pickupValue * course.pickups;
        score -= tuning.heightCost * std::fabs(c.y - tuning.homeY);
        score -= tuning.twitchCost * (c - last_).magnitude();
        if (c.x < edgeLeft) score -= tuning.edgeCost * (edgeLeft - c.x) / kEdgeBand;
        if (c.x > edgeRight) score -= tuning.edgeCost * (c.x - edgeRight) / kEdgeBand;
        // Scores may be negative, hence the flag. On a tie the earlier candidate wins, and staying
        // put and the last target are listed first.
        if (first || score > bestScore) {
            first = false;
            bestScore = score;
            out.target = c;
            best = course;
        }
    }
    out.hit = best.hit;
    out.chasingPickup = best.pickupsTouched > 0;
    const Course still = evaluate(v, v.hero);
    out.threatened = still.hit;
    out.calm = !still.hit && still.near == 0;
    last_ = out.target;
    return out;
}

}  // namespace rs
