/*
 * Throws reward icons out from a point and flies them to a currency counter, which shakes as each
 * one lands. The public spawn calls choose an icon count and a style, and spawnIcons builds one
 * tween sequence per icon that ends in land. Targets and counters are kept per currency and can be
 * switched between a normal and a shop set. A wave aims at the target that is set when it starts,
 * but looks up the counter to shake only on landing.
 */
#include "player/powerups/resource_wave_container.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "util/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "player/powerups/counter_shake.h"

namespace rs {
namespace {

// A holder carries three references of its own, and each must follow the copy when the container
// is cloned.
void remapHolder(const eng::CloneMap& map, CurrencyHolder& h) {
    map.remap(h.display);
    map.remap(h.targetForFlyingIcons);
    map.remap(h.containerToShake);
}

}  // namespace

// Finds where an object appears in the world, so that icons moving in world space can aim at a
// counter on a canvas. The middle of its rectangle goes from canvas to screen to world through the
// main camera. An object without a canvas, or a world without a main camera, gives the plain
// transform position.
eng::Vec3 worldPointOf(const eng::SceneObject& object) {
    const eng::ui::RectTransform* rect = object.getComponent<eng::ui::RectTransform>();
    const eng::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    eng::Camera* camera = eng::Camera::main(object.world());
    if (!canvas || !camera) return object.transform().position();
    const eng::Vec2 middle = rect->canvasRect().center();
    return camera->screenToWorld(canvas->canvasToScreen(middle));
}

// At least one icon flies, even for an amount of zero or less.
int ResourceWaveContainer::WaveIconCount(int howMany) { return std::clamp(howMany, 1, kMaxWaveIcons); }

// Unlike the wave count, this one may be zero, so a drop of nothing shows no icons.
int ResourceWaveContainer::InstantIconCount(int howMany) { return std::clamp(howMany, 0, kMaxInstantIcons); }

// Without this a cloned container would go on using the targets and counters of the object it was
// copied from.
void ResourceWaveContainer::remapReferences(const eng::CloneMap& map) {
    for (eng::Ref<eng::SceneObject>* r : {&coinContainer, &energyContainer, &gemContainer, &targetCoin, &targetEnergy,
                                          &targetGem, &coinIconPrefab, &energyIconPrefab, &gemIconPrefab})
        map.remap(*r);
    for (CurrencyHolder* h : {&targetCoinNormalPosition, &targetEnergyNormalPosition, &targetGemNormalPosition,
                              &targetCoinShopPosition, &targetEnergyShopPosition, &targetGemShopPosition})
        remapHolder(map, *h);
}

// The slower style: icons burst out, hold for a moment, then fly and land with a sound. The amount
// is passed on next to the capped count because the spread is worked out from the amount.
void ResourceWaveContainer::SpawnWave(CurrencyType whatType, eng::Vec3 spawnPoint, int howMany) {
    spawnIcons(whatType, spawnPoint, WaveIconCount(howMany), howMany, false);
}

// The quick style for drops during play: no hold between burst and flight, and no landing sound.
void ResourceWaveContainer::SpawnWaveInstant(CurrencyType whatType, eng::Vec3 spawnPoint, int howMany) {
    spawnIcons(whatType, spawnPoint, InstantIconCount(howMany), howMany, true);
}

void ResourceWaveContainer::SpawnGameCoinWave(const CoinDropData& drop) {
    SpawnWaveInstant(CurrencyType::Coin, drop.position, drop.coinsAmount);
}

void ResourceWaveContainer::SpawnGameGemWave(const GemDropData& drop) {
    SpawnWaveInstant(CurrencyType::Gem, drop.position, drop.gemAmount);
}

// Makes the icons and starts their movement, then returns; the rest happens in the tweens. Each
// icon starts at the spawn point, bursts out to a point on a ring around it and then heads for the
// target.
void ResourceWaveContainer::spawnIcons(CurrencyType type, eng::Vec3 spawnPoint, int count, int howMany,
                                       bool instant) {
    const eng::Vec3 here = transform().position();
    transform().setPosition({0, 0, here.z});
    const eng::Ref<eng::SceneObject>& prefabRef =
        type == CurrencyType::Coin ? coinIconPrefab : type == CurrencyType::Energy ? energyIconPrefab : gemIconPrefab;
    const eng::Ref<eng::SceneObject>& targetRef =
        type == CurrencyType::Coin ? targetCoin : type == CurrencyType::Energy ? targetEnergy : targetGem;
    const eng::SceneObject* prefab = prefabRef.get();
    if (!prefab) {
        // A request for no icons is not an error, so the missing template is reported only when
        // one was needed.
        if (count > 0) eng::Log::error("ResourceWaveContainer: no icon template for currency " + std::to_string(int(type)));
        return;
    }
    const eng::SceneObject* targetObject = targetRef.get();
    // Worked out once for the whole wave, so icons do not follow a target that moves later.
    // Without a target they return to the spawn point.
    const eng::Vec3 target = targetObject ? worldPointOf(*targetObject) : spawnPoint;
    eng::Random& random = world().random().visual;
    // The spread is whole degrees, as icons were always laid out; a count of 0
    // must not divide by zero.
    const int spreadStep = 360 / std::max(howMany, 1);
    float angle = 0;
    eng::Ref<ResourceWaveContainer> self(this);
    for (int k = 0; k < count; ++k) {
        // The jitter goes either way, so icons land a little inside or outside the ring.
        const float radius = instant ? kInstantRadius + random.range(-kInstantRadiusJitter, kInstantRadiusJitter)
                                     : kWaveRadius + random.range(-kWaveRadiusJitter, kWaveRadiusJitter);
        const float rad = angle * std::numbers::pi_v<float> / 180;
        // Sine is used for x and cosine for y, so angle 0 points straight up and 90 points right.
        const eng::Vec3 burst{spawnPoint.x + radius * std::sin(rad), spawnPoint.y + radius * std::cos(rad), spawnPoint.z};
        // Added to the flight time below and not used as a wait, so all icons leave together but
        // later ones fly slower. The first takes kFlightSeconds, the fourth three steps longer,
        // and they arrive one after another.
        const float delay = kIconDelayStep * static_cast<float>(k);

        eng::SceneObject& icon = world().instantiate(*prefab, &transform());
        icon.transform().setPosition(spawnPoint);
        eng::Ref<eng::SceneObject> iconRef(&icon);
        eng::Sequence s = eng::tween::sequence(world().tweens()).target(icon.id());
        s.append(eng::tween::moveTo(icon.transform(), burst, instant ? kInstantBurstSeconds : kWaveBurstSeconds)
                     .ease(eng::Ease::OutCubic));
        if (!instant) s.appendInterval(kHoldSeconds);
        s.append(eng::tween::moveTo(icon.transform(), target, delay + kFlightSeconds).ease(eng::Ease::InSine));
        // The container or the icon may be destroyed during the flight, so both are checked. The
        // icon is still cleaned up when the container has gone.
        s.appendCallback([self, iconRef, type, instant] {
            if (ResourceWaveContainer* c = self.get()) c->land(type, !instant);
            if (eng::SceneObject* i = iconRef.get()) i->world().destroy(*i);
        });
        angle += static_cast<float>(spreadStep * k + random.range(kAngleJitterMin, kAngleJitterEnd));
    }
}

// Runs once per icon, so a wave of five shakes the counter five times. A currency with no counter
// set just skips the shake.
void ResourceWaveContainer::land(CurrencyType type, bool withSound) {
    if (withSound) SoundManager::PlaySound(SFXType::RewardGainedSound);
    const eng::Ref<eng::SceneObject>& counterRef =
        type == CurrencyType::Coin ? coinContainer : type == CurrencyType::Energy ? energyContainer : gemContainer;
    if (eng::SceneObject* counter = counterRef.get()) {
        eng::ShakeSettings shake;
        shake.strength = kShakeStrength;
        shake.vibrato = kShakeVibrato;
        shake.randomness = kShakeRandomness;
        shake.snapping = false;
        shake.fadeOut = true;
        shakeCounter(*counter, kShakeSeconds, shake);
    }
}

// Copies only the flight target and the counter to shake; the holder's display is left to the
// callers.
void ResourceWaveContainer::take(CurrencyType type, const CurrencyHolder& holder) {
    switch (type) {
        case CurrencyType::Coin:
            targetCoin = holder.targetForFlyingIcons;
            coinContainer = holder.containerToShake;
            break;
        case CurrencyType::Energy:
            targetEnergy = holder.targetForFlyingIcons;
            energyContainer = holder.containerToShake;
            break;
        case CurrencyType::Gem:
            targetGem = holder.targetForFlyingIcons;
            gemContainer = holder.containerToShake;
            break;
    }
}

// Shows the normal displays and then aims all three currencies at them. Icons already in flight
// keep their old target but shake the newly chosen counter.
void ResourceWaveContainer::SetCurrencyHoldersTargetPositions_ToNormal() {
    for (const CurrencyHolder* h : {&targetCoinNormalPosition, &targetEnergyNormalPosition, &targetGemNormalPosition})
        if (eng::SceneObject* d = h->display.get()) d->setActive(true);
    take(CurrencyType::Coin, targetCoinNormalPosition);
    take(CurrencyType::Energy, targetEnergyNormalPosition);
    take(CurrencyType::Gem, targetGemNormalPosition);
}

// Hides the normal displays, not the shop ones, whose visibility is not touched here. The targets
// then move to the shop set.
void ResourceWaveContainer::SetCurrencyHoldersTargetPositions_ToShop() {
    for (const CurrencyHolder* h : {&targetCoinNormalPosition, &targetEnergyNormalPosition, &targetGemNormalPosition})
        if (eng::SceneObject* d = h->display.get()) d->setActive(false);
    take(CurrencyType::Coin, targetCoinShopPosition);
    take(CurrencyType::Energy, targetEnergyShopPosition);
    take(CurrencyType::Gem, targetGemShopPosition);
}

}  // namespace rs
