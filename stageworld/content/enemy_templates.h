#pragma once
// Builders of the small enemies, the pickups, the death effects and the
// ground tiles.
#include "engine/services/json.h"

namespace eng {
class AnimatorLibrary;
class SceneObject;
}  // namespace eng

namespace sw {

// {"kind": "basic" | "melee" | "shooter", body fields, enemy fields, "cannon": {cannon params}, ...}
void buildEnemy(eng::SceneObject& root, const eng::Json& params, const eng::AnimatorLibrary& animators);
// {"kind": "money" | "diamond" | "life" | "powerUp" | "weaponUpgrade", "sprite", "value", "types", "typeSprites"}
void buildPickup(eng::SceneObject& root, const eng::Json& params);
// A burst of particles: {"color", "count", "speed", "size", "lifetime"}
void buildBurst(eng::SceneObject& root, const eng::Json& params);
// A ground tile: {"ground": sprite, "color", "decor": [{"sprite", "at": [x, y], "scale", "flip"}], "size": [w, h]}
void buildTile(eng::SceneObject& root, const eng::Json& params);

}  // namespace sw
