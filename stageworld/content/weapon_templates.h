#pragma once
// Builders of the player's weapons and the enemies' cannons.
#include "engine/services/json.h"

namespace eng {
class SceneObject;
}

namespace sw {

// The spread shot: {"shot", "damages", "cadency", "velocity", "centre": {...}, "pairs": [{"offset": x, "angle": a}] x5}
void buildSpreadShot(eng::SceneObject& root, const eng::Json& params);
// The focus fuse: {"shot", ..., "levels": [[{"offset": [x, y], "angle", "delay", "cadency", "damages"}], ...] x6}
void buildFocusFuse(eng::SceneObject& root, const eng::Json& params);
// An enemy cannon: {"kind": "basic" | "redirect" | "trailer" | "autoAim" | "pattern" | "particle", "shot", "damages",
//  "speed": curve, "cadency": curve, "angle": curve, "delay", "autoShoot", "autoTick", "aimAtPlayer", "straightDown"}
void buildCannon(eng::SceneObject& root, const eng::Json& params);
// An enemy weapon: {"cannons": [cannon params with "offset" and "rotation"], "followTarget"}
void buildEnemyWeapon(eng::SceneObject& root, const eng::Json& params);

}  // namespace sw
