#pragma once
// The hero table. While the class-wide switch is on (an authoring aid copied
// from forceCharactersUnlocked), every hero reads as unlocked from level 1.
#include <string>
#include <vector>

#include "progression/upgrade_data.h"
#include "engine/assets/asset.h"

namespace rs {

class Assets : public eng::Asset {
public:
    static inline bool s_forceCharactersUnlocked = false;

    struct Characters {
        std::string skinPrefab;      // template names
        std::string shopSkinPrefab;
        std::string vikingName;      // also the prefix of the hero's advert-unlock key
        std::string vikingPower;
        std::string vikingWeapon;
        UpgradeData* fullUpgrade = nullptr;
        UpgradeData* firerateUpgrade = nullptr;
        UpgradeData* strengthUpgrade = nullptr;
        float fxScale = 1;
        bool m_unlockedFromStart = false;
        bool m_isAd = false;
        int m_unlockLevel = 0;

        bool unlockedFromStart() const { return s_forceCharactersUnlocked ? false : m_unlockedFromStart; }
        void setUnlockedFromStart(bool v) { m_unlockedFromStart = v; }
        bool isAd() const { return s_forceCharactersUnlocked ? false : m_isAd; }
        void setIsAd(bool v) { m_isAd = v; }
        int unlockLevel() const { return s_forceCharactersUnlocked ? 1 : m_unlockLevel; }
        void setUnlockLevel(int v) { m_unlockLevel = v; }
    };

    bool forceCharactersUnlocked = false;
    std::vector<Characters> characters;  // indexed by the hero index in currentViking

    // Authoring: copies the switch, as loading does.
    void OnValidate() { s_forceCharactersUnlocked = forceCharactersUnlocked; }

    void read(const eng::Json& fields, eng::AssetDb& db) override;
    void onLoad(eng::AssetContext&) override { OnValidate(); }
};

}  // namespace rs
