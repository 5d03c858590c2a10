#pragma once
// Builders of the shots: the player's (pooled by their cannons) and the
// enemies' (pooled by the play scene), with their kinds and companions.
#include "engine/services/json.h"

namespace eng {
class SceneObject;
}

namespace sw {

// {"sprite", "altSprite", "radius", "damages", "impact": {"color", "size", "lifetime", "speed"}, "altImpact": {...}}
void buildPlayerShot(eng::SceneObject& root, const eng::Json& params);
// {"kind": "plain" | "boulder" | "bouncing" | "rebound" | "redirect" | "trailer", "sprite", "radius", "damages",
//  "lifetime", "persist", "shadow", "homing": {"multiplier", "perfectAim"}, "trail": {"template", "distance"}, ...}
void buildEnemyShot(eng::SceneObject& root, const eng::Json& params);
// A sprite that may sit under a shot.
void buildShadow(eng::SceneObject& root, const eng::Json& params);

}  // namespace sw
