/*
 * Turns a power-up kind into a fixed name; the views point at string literals, so they stay valid
 * for the whole run.
 */
#include "stageworld/player/power_up.h"

namespace sw {

std::string_view powerUpName(PowerUpType t) {
    switch (t) {
        case PowerUpType::PowerDrink: return "PowerDrink";
        case PowerUpType::SpeedBoots: return "SpeedBoots";
        case PowerUpType::Magnet: return "Magnet";
        case PowerUpType::Invincibility: return "Invincibility";
        case PowerUpType::LifePotion: return "LifePotion";
        case PowerUpType::IronBoots: return "IronBoots";
        case PowerUpType::ExplosiveArrow: return "ExplosiveArrow";
        case PowerUpType::AutoGuidedArrow: return "AutoGuidedArrow";
        case PowerUpType::CadencyUp: return "CadencyUp";
    }
    // Reached by a value outside the enum, such as 9 cast from an int.
    return "Unknown";
}

}  // namespace sw
