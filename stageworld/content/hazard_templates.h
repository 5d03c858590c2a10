#pragma once
// Builders of the templates for boss helpers, blasts and obstacles.
#include "engine/services/json.h"

namespace eng {
class AnimatorLibrary;
class SceneObject;
}  // namespace eng

namespace sw {

// A drone manager: {"drone": template, "lifetime"}.
void buildDroneManager(eng::SceneObject& root, const eng::Json& params);
// A valkyrie: a drawn body with its animator, {"cannon": {...}}, {"lifetime"}.
void buildValkyrie(eng::SceneObject& root, const eng::Json& params, const eng::AnimatorLibrary& animators);
// The blast: {"sprite", "growth", "delay", "radius"}.
void buildBombFX(eng::SceneObject& root, const eng::Json& params);
// The tunnel enemy's blast area: {"bombRadius", "sprite"}.
void buildTunnelAoe(eng::SceneObject& root, const eng::Json& params);
// A short burst of particles that goes by itself: {"delay", burst fields}.
void buildExplosionFX(eng::SceneObject& root, const eng::Json& params);
// An obstacle: {"timeBeforeNextWave", "entries": [{"lane" | "random", "wait", "speed", "template"}]}.
void buildObstacle(eng::SceneObject& root, const eng::Json& params);
// A charging object: {"sprite", "collider", "timeBeforeStart", "warning", "bounce", "speedModifier",
// "scaleModifier", "follow", "snake": {"parts", "sprite", "length"}}.
void buildSubObstacle(eng::SceneObject& root, const eng::Json& params, const eng::AnimatorLibrary& animators);

}  // namespace sw
