#pragma once
// Pieces the hazard builders share: children, sprites, damage areas, the
// warning sign and the effects. Tuning comes from each template's JSON.
#include <string_view>

#include "enemies/hazards/hazard_tally.h"
#include "enemies/hazards/hazard_templates.h"
#include "engine/math/vec.h"
#include "engine/services/json.h"

namespace eng {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace eng

namespace rs {

class DangerWarningScript;

namespace parts {

// What damages the hero: the hero's contact check treats it as an enemy shot.
inline constexpr const char* kDamageTag = "EnemyBullet";

eng::SceneObject& child(eng::SceneObject& parent, std::string_view name, eng::Vec3 localPosition = {});
eng::SpriteRenderer& sprite(eng::SceneObject& object, std::string_view spriteName, std::string_view sortingLayer,
                            int order = 0);
void mark(eng::SceneObject& root, HazardKind kind, const HazardContent& content);
// An inactive child tagged as damaging, with a circle of `radius`.
eng::SceneObject& damageCircle(eng::SceneObject& parent, float radius);
// The warning sign: appears, calls FinishSpawn, pulses, fades out on "FadeOut".
DangerWarningScript& warningSign(eng::SceneObject& parent, const HazardContent& content, const eng::Json& params);
// A one-shot burst of `count` particles, not playing until told.
eng::ParticleSystem& burst(eng::SceneObject& parent, std::string_view name, std::string_view spriteName,
                           int count, eng::Color from, eng::Color to, float speed, float size, float life);

}  // namespace parts
}  // namespace rs
