#pragma once
// Stand-in for the remote tuning data: the play counter a run start feeds and
// the three balancing values the enemies read, at their neutral defaults.
#include "engine/assets/asset.h"
#include "engine/services/json.h"

namespace rs::standin {

class GameTuneData : public eng::Asset {
public:
    int updateLevelBalancingPerPlays = 4;
    int playsLeftToUpdateLevelBalance = 0;
    float enemyLifePointsMul = 1;
    float enemySpeedMul = 1;
    int numberOfWavesAdd = 0;

    void OnNextPlay() {
        if (--playsLeftToUpdateLevelBalance <= 0) playsLeftToUpdateLevelBalance = updateLevelBalancingPerPlays;
    }

    void read(const eng::Json& f, eng::AssetDb&) override {
        updateLevelBalancingPerPlays = eng::jsonGet<int>(f, "updateLevelBalancingPerPlays", 4);
        enemyLifePointsMul = eng::jsonGet<float>(f, "enemyLifePointsMul", 1.0f);
        enemySpeedMul = eng::jsonGet<float>(f, "enemySpeedMul", 1.0f);
        numberOfWavesAdd = eng::jsonGet<int>(f, "numberOfWavesAdd", 0);
    }
    void onLoad(eng::AssetContext&) override { playsLeftToUpdateLevelBalance = 0; }
};

}  // namespace rs::standin

namespace rs {
using GameTuneData = standin::GameTuneData;
}
