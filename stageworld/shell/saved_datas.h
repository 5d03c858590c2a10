#pragma once
// What "product.sav" keeps: the stage world's progress, in the order its
// fields are written.
#include <cstdint>
#include <map>
#include <vector>

namespace sw {

struct CharacterData {
    int powerLevel = 1;
    int lifeLevel = 1;
    int sideArrowsLevel = 0;
    bool operator==(const CharacterData&) const = default;
};

struct SavedDatas {
    uint32_t lastApplicationLaunchTime = 0;  // seconds since 1970-01-01 UTC
    uint32_t lastApplicationQuitTime = 0;
    uint32_t firstApplicationLaunchTime = 0;
    uint32_t consecutiveDaysLaunches = 0;
    bool tutoDone = false;
    int bestScore = 0;
    int level = 0;  // stage level, one more per boss
    int coins = 0;
    int diamonds = 0;
    int cadencyLevel = 0;
    int selectedSkinId = 0;
    std::vector<int> powerUps;                            // levels by power-up kind
    std::map<int, CharacterData> unlockedCharacters{{0, {}}};

    bool operator==(const SavedDatas&) const = default;
};

}  // namespace sw
