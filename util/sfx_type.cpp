/*
 * Converts effect identifiers to text and back through one table indexed by the enum value.
 */
#include "util/sfx_type.h"

#include <array>

namespace rs {
namespace {

// The order must match the enum: EnemyHit = 3 sits at index 3. A new identifier needs its name
// here and a higher kSFXTypeCount.
constexpr std::array<std::string_view, kSFXTypeCount> kNames{
    "None",           "PlayerAttack",   "PlayerSpecialAttack", "EnemyHit",        "EnemyDeath",
    "PowerupTaken",   "GameOver",       "BarrelExplosion",     "LightningStrike", "ChestOpened",
    "Fireballs",      "RockStrike",     "VictorySound",        "StartSound",      "BossDeath",
    "RewardGainedSound", "ShootFireball", "ExplodeFireball",   "ShootPistol",     "ShootPistol2",
};

}  // namespace

std::string_view sfxTypeName(SFXType type) {
    const int i = static_cast<int>(type);
    // A value outside the table gives an empty view.
    return i >= 0 && i < kSFXTypeCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

std::optional<SFXType> sfxTypeFromName(std::string_view name) {
    for (int i = 0; i < kSFXTypeCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<SFXType>(i);
    return std::nullopt;
}

}  // namespace rs
