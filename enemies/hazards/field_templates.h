#pragma once
// Builders of the area templates: the timed area and the pulsing coil, and
// of the pieces that belong under an enemy: the giant's grip and the heal line.
#include "enemies/hazards/hazard_templates.h"
#include "engine/services/json.h"

namespace eng {
class SceneObject;
}

namespace rs {

void buildAoe(eng::SceneObject& root, const eng::Json& params, const HazardContent& content);
void buildElectricity(eng::SceneObject& root, const eng::Json& params, const HazardContent& content);
void buildJotunnGrip(eng::SceneObject& root, const eng::Json& params, const HazardContent& content);
void buildHealLine(eng::SceneObject& root, const eng::Json& params, const HazardContent& content);

}  // namespace rs
