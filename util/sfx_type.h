#pragma once
// Sound effect identifiers. The values are stable: authored data names them
// by their text form, and shot templates store them.
#include <optional>
#include <string_view>

namespace rs {

enum class SFXType {
    None = 0,
    PlayerAttack = 1,
    PlayerSpecialAttack = 2,
    EnemyHit = 3,
    EnemyDeath = 4,
    PowerupTaken = 5,
    GameOver = 6,
    BarrelExplosion = 7,
    LightningStrike = 8,
    ChestOpened = 9,
    Fireballs = 10,
    RockStrike = 11,
    VictorySound = 12,
    StartSound = 13,
    BossDeath = 14,
    RewardGainedSound = 15,
    ShootFireball = 16,
    ExplodeFireball = 17,
    ShootPistol = 18,
    ShootPistol2 = 19,
};

inline constexpr int kSFXTypeCount = 20;  // None included

std::string_view sfxTypeName(SFXType type);
// By the names above ("PlayerAttack"); none for an unknown name.
std::optional<SFXType> sfxTypeFromName(std::string_view name);

}  // namespace rs
