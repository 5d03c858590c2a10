#pragma once
// Builders of the enemy-side templates, from their authored parameters.
//
// "enemy": a creature. Root (tag "Enemy"): EnemyScript, a circle trigger,
//   an Animator, an optional PushOutScript and the kind's component; a
//   "Body" child with the sprite (SpriteFrames cycling `frames`, `poses` for
//   the clips), an optional "Muzzle", "LifeBar" and "Shield".
//     sprite, frames [i...], poses [i...], fps, order, radius, animator,
//     pushOut {radius, offset}, lifeBar {y}, deathFx, deathFxScale,
//     enemy {EnemyScript fields}, kind ("plain", "barbarian", "bug",
//     "dvergar", "harri", "shooter", "dokkalfar", "shaman", "sorcerer"),
//     kindParams {the kind's fields}, aimPlayer (bool),
//     shooter {bullet, cadency, attackDist, bulletSpeed, muzzle [x, y],
//              timedByClip (bool)}, shield {sprite, at [x, y]},
//     spin (degrees per second for the body), onDeathSpawn (a template
//     left where it dies), deathToggles [{sprite, at, layer, order,
//     additive, active} or {hazard, at, active}, ...] (up to 16, flipped
//     when it dies)
// "telegraphed": a charger. Root TelegraphedEnemy; a "Warning" child (its
//   own animator and sprite, hidden until the charge is announced) and a
//   "Body" child that carries the motion (Body2D, trigger, sprite).
//     sprite, frames, radius, warning {sprite, frames, animator, at},
//     timeBeforeStart, speed [x, y], enemy {...}
// "enemyShot": tag "EnemyBullet", sprite, circle trigger, EnemyBulletScript.
//     sprite, frames, fps, radius, scrollWithMap, scaleIn (seconds)
// "enemyDeathFx": a one-shot particle burst that removes itself.
//     sprite, count, lifetime, speed [min, max], size [min, max], color,
//     colorEnd, gravity
#include "engine/services/json.h"

namespace eng {
class SceneObject;
}

namespace rs {

void buildEnemy(eng::SceneObject& root, const eng::Json& params);
void buildTelegraphedEnemy(eng::SceneObject& root, const eng::Json& params);
void buildEnemyShot(eng::SceneObject& root, const eng::Json& params);
void buildEnemyDeathFx(eng::SceneObject& root, const eng::Json& params);

}  // namespace rs
