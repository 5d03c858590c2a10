#pragma once
// Templates of the power-up objects, built from the authored setup: the
// pickup, the big hammer, a timer-list row and the three reward icons.
namespace eng {
class TemplateLibrary;
}

namespace rs {

class PowerupSceneSetup;

inline constexpr const char* kPickupTemplate = "PowerupPickup";
inline constexpr const char* kBigHammerTemplate = "BigHammer";
inline constexpr const char* kPowerupTimerTemplate = "PowerupTimer";
inline constexpr const char* kCoinIconTemplate = "RewardIconCoin";
inline constexpr const char* kEnergyIconTemplate = "RewardIconEnergy";
inline constexpr const char* kGemIconTemplate = "RewardIconGem";

// `setup` must outlive the library (data assets live for the process).
void registerPowerupTemplates(eng::TemplateLibrary& templates, const PowerupSceneSetup& setup);

}  // namespace rs
