#pragma once
// The gifts manager's authored settings (data/assets/progression_dailies.json)
// and the builder that puts the manager into a scene, wired to the assets.
#include <string>

#include "engine/assets/asset.h"

namespace eng {
class AssetDb;
class SceneObject;
class World;
}  // namespace eng

namespace rs {

class AppData;
class GiftsManager;
class UpgradeData;

class GiftsSetup : public eng::Asset {
public:
    static constexpr const char* kAssetName = "giftsSetup";

    float minutesToFillDailyEarnings = 2;
    UpgradeData* maxDailyEarningsUpgrade = nullptr;  // its value sets the pot's cap

    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

// Adds the gifts manager under `parent`, wired to the loaded assets.
GiftsManager& addGiftsManager(eng::World& world, eng::SceneObject& parent, const eng::AssetDb& db, AppData* app);

}  // namespace rs
