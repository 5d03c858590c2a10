#pragma once
// Flying reward icons: coins, gems and energy burst out of where they were
// earned and fly to their counter, which shakes as each one lands. Icons fly
// in world space; a counter inside a canvas is reached where it shows on
// screen.
#include "core/coin_drop_data.h"
#include "core/gem_drop_data.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "player/powerups/currency_type.h"

namespace eng {
class SceneObject;
}

namespace rs {

// A currency display as the icons see it: where they fly and what shakes.
struct CurrencyHolder {
    eng::Ref<eng::SceneObject> display;
    eng::Ref<eng::SceneObject> targetForFlyingIcons;
    eng::Ref<eng::SceneObject> containerToShake;
};

class ResourceWaveContainer : public eng::ComponentT<ResourceWaveContainer> {
public:
    static constexpr int kMaxWaveIcons = 50;
    static constexpr int kMaxInstantIcons = 10;
    static constexpr float kWaveRadius = 1.1f;
    static constexpr float kWaveRadiusJitter = 0.5f;
    static constexpr float kInstantRadius = 1.3f;
    static constexpr float kInstantRadiusJitter = 0.4f;
    static constexpr float kIconDelayStep = 0.02f;  // seconds, per icon
    static constexpr float kWaveBurstSeconds = 0.5f;
    static constexpr float kInstantBurstSeconds = 0.15f;
    static constexpr float kHoldSeconds = 0.1f;
    static constexpr float kFlightSeconds = 0.42f;  // plus the icon's delay
    static constexpr int kAngleJitterMin = -30;
    static constexpr int kAngleJitterEnd = 30;  // exclusive
    static constexpr float kShakeSeconds = 0.06f;
    static constexpr float kShakeStrength = 20;
    static constexpr int kShakeVibrato = 60;
    static constexpr float kShakeRandomness = 90;

    eng::Ref<eng::SceneObject> coinContainer, energyContainer, gemContainer;
    eng::Ref<eng::SceneObject> targetCoin, targetEnergy, targetGem;
    CurrencyHolder targetCoinNormalPosition, targetEnergyNormalPosition, targetGemNormalPosition;
    CurrencyHolder targetCoinShopPosition, targetEnergyShopPosition, targetGemShopPosition;
    eng::Ref<eng::SceneObject> coinIconPrefab, energyIconPrefab, gemIconPrefab;

    // Icons each call makes.
    static int WaveIconCount(int howMany);
    static int InstantIconCount(int howMany);

    // A slow burst that hangs a moment, with a sound per landing icon.
    void SpawnWave(CurrencyType whatType, eng::Vec3 spawnPoint, int howMany);
    // A quick silent burst, for drops during a run.
    void SpawnWaveInstant(CurrencyType whatType, eng::Vec3 spawnPoint, int howMany);
    void SpawnGameCoinWave(const CoinDropData& drop);
    void SpawnGameGemWave(const GemDropData& drop);
    void SetCurrencyHoldersTargetPositions_ToNormal();
    void SetCurrencyHoldersTargetPositions_ToShop();

    void remapReferences(const eng::CloneMap& map) override;

private:
    void spawnIcons(CurrencyType type, eng::Vec3 spawnPoint, int count, int howMany, bool instant);
    void land(CurrencyType type, bool withSound);
    void take(CurrencyType type, const CurrencyHolder& holder);
};

// Where an object shows in the world: its position, or for a UI object the
// world point under the middle of its rect.
eng::Vec3 worldPointOf(const eng::SceneObject& object);

}  // namespace rs
