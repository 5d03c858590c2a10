/*
 * Reads the pot's fill time and cap upgrade from an asset, then creates a gifts manager and copies
 * them into it. Counters and events are looked up by fixed asset names, so renaming an asset means
 * changing its string here too.
 */
#include "progression/dailies/gifts_setup.h"

#include "core/asset_refs.h"
#include "core/int_variable.h"
#include "engine/assets/asset_db.h"
#include "engine/scene/world.h"
#include "engine/services/data_check.h"
#include "progression/dailies/gifts_manager.h"
#include "progression/upgrade_data.h"

namespace rs {

void GiftsSetup::read(const eng::Json& fields, eng::AssetDb& db) {
    const eng::DataReader in(fields);
    // Up to a year, so the pot's float arithmetic stays exact to the coin.
    minutesToFillDailyEarnings = in.get<float>("minutesToFillDailyEarnings", 2.0f, 0.0f, 525600.0f);
    maxDailyEarningsUpgrade = readAssetRef<UpgradeData>(fields, "maxDailyEarningsUpgrade", db, name());
}

GiftsManager& addGiftsManager(eng::World& world, eng::SceneObject& parent, const eng::AssetDb& db, AppData* app) {
    GiftsManager& gifts = world.create("GiftsManager", &parent.transform()).addComponent<GiftsManager>();
    // The manager's onStart reads its stamps through this pointer and computes the cap, so the
    // wiring must be finished before the component starts.
    gifts.app = app;
    // Without the setup asset the manager keeps its own defaults: 2 minutes and no upgrade, which
    // leaves the cap as authored.
    if (const GiftsSetup* setup = db.get<GiftsSetup>(GiftsSetup::kAssetName)) {
        gifts.minutesToFillDailyEarnings = setup->minutesToFillDailyEarnings;
        gifts.maxDailyEarningsUpgrade = setup->maxDailyEarningsUpgrade;
    }
    gifts.maxDailyEarnings = db.get<IntVariable>("dailyEarningsMax");
    gifts.dailyEarnings = db.get<IntVariable>("dailyEarnings");
    gifts.calendarOfferAvailable = db.get<GameEvent>("calendarOfferAvailable");
    gifts.updateSecondsToEnergyLeft = db.get<IntEvent>("updateSecondsToEnergyLeft");
    gifts.spawnDailyDiamondsEvent = db.get<GameEvent>("spawnDailyDiamondsEvent");
    return gifts;
}

}  // namespace rs
