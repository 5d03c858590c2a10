#pragma once
// Builders of the warning and strike templates (registered in hazard_templates.cpp).
#include "enemies/hazards/hazard_templates.h"
#include "engine/services/json.h"

namespace eng {
class SceneObject;
}

namespace rs {

void buildDangerWarning(eng::SceneObject& root, const eng::Json& params, const HazardContent& content);
void buildMeteorStrike(eng::SceneObject& root, const eng::Json& params, const HazardContent& content);
void buildRockStrike(eng::SceneObject& root, const eng::Json& params, const HazardContent& content);
void buildLightningStrike(eng::SceneObject& root, const eng::Json& params, const HazardContent& content);

}  // namespace rs
