#pragma once
// The hazard templates, by name, for bosses and enemies to create:
//
//   "DangerWarning"    a warning sign on its own (FinishSpawn, then "FadeOut")
//   "MeteorStrike"     warning, falling meteor, a short blast        (MeteorStrikeScript)
//   "RockStrike"       warning, falling rock that stays dangerous    (RockStrikeScript)
//   "LightningStrike"  warning, a bolt half a second later           (LighteningStrikeScript)
//   "Aoe"              a timed danger area                           (Aoe)
//   "Electricity"      a coil that pulses damage                     (ElectricityToggleScript)
//   "JotunnGrip"       a giant's slowing grip with its tongue        (JotunnSlowdownScript)
//   "HealLine"         a healer's line to the enemy it heals         (LineConnectionScript)
//
// A strike runs by itself once created: its warning's animation fires it.
// The grip and the heal line belong under an enemy: attach them to the
// enemy's template with attachHazard.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"

namespace eng {
class SceneObject;
class TemplateLibrary;
class World;
}  // namespace eng

namespace rs {

struct HazardTally;

// What the builders need besides their tuning: the animation controllers and
// the world's hazard tally.
struct HazardContent {
    std::shared_ptr<const eng::AnimatorController> warningController;
    std::shared_ptr<const eng::AnimatorController> aoeController;
    std::shared_ptr<HazardTally> tally;
};

inline constexpr const char* kWarningAnimator = "hazard_warning";  // data/animators/<name>.json
inline constexpr const char* kAoeAnimator = "hazard_aoe";
inline constexpr const char* kHazardTuningFile = "templates/hazards.json";  // under the data folder

// The controllers from <dataDir>/animators/; missing ones are logged and left null.
std::shared_ptr<HazardContent> loadHazardContent(eng::World& world, const std::string& dataDir);
void registerHazardTemplates(eng::TemplateLibrary& library, std::shared_ptr<const HazardContent> content);
// Both of the above and the tuning of <dataDir>/templates/hazards.json. False when something was missing.
bool installHazards(eng::World& world, const std::string& dataDir);

// A copy of hazard template `name` as a child of `parent`, for use inside
// another template's builder (it stays part of that template). Null when unknown.
eng::SceneObject* attachHazard(eng::SceneObject& parent, std::string_view name);

}  // namespace rs
