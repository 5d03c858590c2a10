#pragma once
// The player's power-up kinds, each with a timer of its own.
#include <string_view>

namespace sw {

enum class PowerUpType {
    PowerDrink = 0,
    SpeedBoots = 1,
    Magnet = 2,
    Invincibility = 3,
    LifePotion = 4,
    IronBoots = 5,
    ExplosiveArrow = 6,
    AutoGuidedArrow = 7,
    CadencyUp = 8,
};
inline constexpr int kPowerUpTypeCount = 9;

std::string_view powerUpName(PowerUpType t);

}  // namespace sw
