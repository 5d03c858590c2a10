#pragma once
// Stand-in for the sound-effect player: the effect identifiers and a player
// that only remembers what it was asked to play.
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs::standin {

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

class SoundManager : public eng::ComponentT<SoundManager> {
public:
    static inline eng::Ref<SoundManager> Instance;
    std::vector<SFXType> played;

    // Nothing happens without an instance.
    static void PlaySound(SFXType sfx, eng::Vec2 /*cameraBoundsPos*/ = {}) {
        if (SoundManager* s = Instance.get()) s->played.push_back(sfx);
    }
    void onCreate() override;
};

}  // namespace rs::standin

namespace rs {
using SFXType = standin::SFXType;
using SoundManager = standin::SoundManager;
}
