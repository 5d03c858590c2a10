#pragma once
// Helpers shared by the template builders of shots and effects.
#include "engine/services/json.h"

namespace eng {
class ParticleSystem;
class SceneObject;
}  // namespace eng

namespace rs::shots {

// A particle system tuned by {"sprite", "count" (burst at 0, else a rate),
// "rate", "lifetime", "speed": [min, max], "size": [min, max], "color",
// "colorEnd", "sizeEnd", "gravity", "additive", "arc", "radius", "max"}.
eng::ParticleSystem& addParticles(eng::SceneObject& o, const eng::Json& p, bool looping);

}  // namespace rs::shots
