#pragma once
// Builders of the boss-side templates, from their authored parameters.
//
// "boss": root (tag "Enemy") with the kind's boss component, a circle
//   trigger, an Animator and its AnimatorEventDispatcher, an optional
//   manual ShootingEnemy, named points (muzzles, hands, spawn spots) and a
//   "Body" child with the sprite (SpriteFrames cycling `frames`, `poses` for
//   the clips).
//     kind (see boss_kinds.h), sprite, frames [i...], poses [i...], fps,
//     order, radius, colliderOffset [x, y], animator, walkToPosOffset,
//     enemy {EnemyScript fields}, points {name: [x, y]},
//     shooter {bullet, attackDist, bulletSpeed, muzzle (a point's name)},
//     shield {sprite, at [x, y]} (child "Shield" with EnemyShieldFX),
//     grip [x, y] (the giant's slowing grip there), deathFx, deathFxScale,
//     fields {the kind's own values; see each boss header},
//     appear {state, layer, randomPos, objects [names]} (AppearObject),
//     minions {sprite, frames, poses, fps, order, animator, at [[x, y], ...]}
//       (up to 32 decorative minions driven by BossMinions)
// "tentacle": root with EnemyScript, TentacleScript, an Animator (bool
//   "out"), a "Body" sprite child and a "Hitbox" child (tag "Enemy", circle
//   trigger) that is live only while the tentacle is out.
//     sprite, frames, poses, fps, order, radius, animator, enemy {...},
//     tentacle {timeBeforeOut, timeIdleOut, timeBeforeGoingOut, timeBeforeMove, moveSpeed}
// "minion": an "enemy" (see enemies/enemy_builders.h) animated by a boss
//   controller: the walls of cats, goats and bats the bosses send.
// "skald": a "minion" with SkaldScript and
//   an "Aura" child (circle trigger, sprite, SkaldBuffScript) with `healLines`
//   heal lines under the skald.
//     ...enemy params, timePerBuff, healPercentOfHealth, aura {radius, sprite}, healLines (count)
// "bugMama": a "minion" with BugMamaScript and its brood points.
//     ...enemy params, childPrefab, children [[x, y], ...]
#include "engine/services/json.h"

namespace eng {
class SceneObject;
}

namespace rs {

class FloatVariable;

inline constexpr const char* kBossHealthAsset = "bossHealth";

// What the builders take from the asset database.
struct BossContent {
    FloatVariable* bossHealth = nullptr;
};

void buildBoss(eng::SceneObject& root, const eng::Json& params, const BossContent& content);
void buildTentacle(eng::SceneObject& root, const eng::Json& params, const BossContent& content);
void buildMinion(eng::SceneObject& root, const eng::Json& params, const BossContent& content);
void buildSkald(eng::SceneObject& root, const eng::Json& params, const BossContent& content);
void buildBugMama(eng::SceneObject& root, const eng::Json& params, const BossContent& content);

}  // namespace rs
