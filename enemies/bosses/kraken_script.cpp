/*
 * Attacks only by creating tentacles, either scattered over fixed field bounds or as a wall placed
 * relative to the Kraken. The phase checks share delay, which a wall sets and a scattered
 * placement clears. Created tentacles are tracked in aliveTentacles and drop out through their
 * onDestroy event, so that OnDied can remove those still left.
 */
#include "enemies/bosses/kraken_script.h"

#include <algorithm>

#include "enemies/bosses/boss_fields.h"
#include "enemies/bosses/tentacle_script.h"
#include "enemies/new_enemy_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "map/parents.h"

namespace rs {

void KrakenScript::onCreate() {
    BossEnemyScript::onCreate();
    phase1 = [this](float t) { return Phase1(t); };
    phase2 = [this](float t) { return Phase2(t); };
}

void KrakenScript::onStart() {
    BossEnemyScript::onStart();
    player = plr;
    enemyMan = findEnemyManager();
}

void KrakenScript::ReadFields(const BossFields& f) {
    phase2HealthThreshold = f.number("phase2HealthThreshold", phase2HealthThreshold);
    tentaclePrefab = f.prefab("tentaclePrefab");
    p1Cadency = f.number("p1Cadency", p1Cadency);
    minimumDistance = f.number("minimumDistance", minimumDistance);
    p2Cadency = f.number("p2Cadency", p2Cadency);
}

bool KrakenScript::Phase1(float t) {
    if (t < p1Cadency + delay || !bothAlive()) return false;
    PlaceStandingTentacles();
    delay = 0;
    return true;
}

bool KrakenScript::Phase2(float t) {
    // With the defaults the first wall needs t to reach 1 and later ones 3, as delay is 2 by then.
    // The wall is laid out from the Kraken's position, so it waits until movement ends.
    if (t < p2Cadency + delay || !bothAlive() || IsMoving()) return false;
    RaiseTentacleWall();
    delay = kPhase2Delay;
    return true;
}

// Returns null if the prefab, the bullet parent or the tentacle component is missing; callers must
// check before setting timings.
TentacleScript* KrakenScript::createTentacle(eng::Vec3 at, bool moving) {
    Parents* parents = Parents::instance.get();
    if (!tentaclePrefab || !parents || !parents->enemyBullets) return nullptr;
    eng::SceneObject& o = world().instantiate(*tentaclePrefab, at, eng::Quat::identity(), parents->enemyBullets);
    TentacleScript* t = o.getComponent<TentacleScript>();
    if (!t) return nullptr;
    t->useMoveSequence = moving;
    eng::Ref<KrakenScript> self(this);
    t->onDestroy += [self](TentacleScript& gone) {
        if (KrakenScript* k = self.get()) std::erase(k->aliveTentacles, eng::Ref<TentacleScript>(&gone));
    };
    aliveTentacles.emplace_back(t);
    return t;
}

void KrakenScript::PlaceStandingTentacles() {
    eng::Random& rng = world().random().gameplay;
    std::vector<eng::Vec2> placed;
    placed.reserve(kStandingCount);
    // Compared with squared distances, which spares a square root for each pair.
    const float minSqr = minimumDistance * minimumDistance;
    for (int n = 0; n < kStandingCount; ++n) {
        // A crowded field may have no free spot left: the last draw stands.
        eng::Vec2 p;
        for (int draw = 0; draw < kPlacementDraws; ++draw) {
            p = {rng.range(kFieldX.x, kFieldX.y), rng.range(kFieldY.x, kFieldY.y)};
            const bool free = std::none_of(placed.begin(), placed.end(),
                                           [&](eng::Vec2 q) { return (q - p).sqrMagnitude() < minSqr; });
            if (free) break;
        }
        // The spot is recorded even when createTentacle fails, so later draws still keep away from
        // it.
        placed.push_back(p);
        if (TentacleScript* t = createTentacle({p.x, p.y, 0}, false))
            t->timeBeforeOut += rng.range(-kOutJitter, kOutJitter);
    }
}

void KrakenScript::RaiseTentacleWall() {
    const eng::Vec3 me = transform().position();
    // Successive walls cycle through patterns 0, 1 and 2, then start over.
    const int pattern = nextPattern % 3;
    ++nextPattern;
    const float step = 2 * kWallHalfWidth / static_cast<float>(kWallCount);
    for (int i = 0; i < kWallCount; ++i) {
        // The half step centres each tentacle in its share of the width: 8 / 7 is about 1.14, so x
        // runs from about -3.43 to 3.43 around the Kraken.
        const eng::Vec3 at{me.x - kWallHalfWidth + step * (static_cast<float>(i) + 0.5f), me.y - kWallBelow, 0};
        TentacleScript* t = createTentacle(at, true);
        if (!t) continue;
        // 0: left to right; 2: right to left; 1: from both ends inward.
        int order = i;
        if (pattern == 2) order = kWallCount - i;
        else if (pattern == 1) order = std::min(i, kWallCount - 1 - i);
        const float k = static_cast<float>(order);
        t->timeBeforeGoingOut += kWallOutStep * k;
        // Order 0 moves 3 seconds after timeBeforeOut and order 3, the middle one in pattern 1,
        // 4.5 seconds after it.
        t->timeBeforeMove = t->timeBeforeOut + kWallMoveBase + kWallMoveStep * k;
    }
}

void KrakenScript::OnDied() {
    BossEnemyScript::OnDied();
    trigger("Die");
    // Loops over a copy, because a removed tentacle's onDestroy erases it from aliveTentacles,
    // which would upset a loop over that list.
    const std::vector<eng::Ref<TentacleScript>> live = aliveTentacles;
    for (const auto& ref : live)
        if (TentacleScript* t = ref.get()) t->Remove();
}

}  // namespace rs
