#pragma once
// Stand-in for the remote tuning data: only the play counter a run start feeds.
#include "engine/assets/asset.h"
#include "engine/services/json.h"

namespace rs::standin {

class GameTuneData : public eng::Asset {
public:
    int updateLevelBalancingPerPlays = 4;
    int playsLeftToUpdateLevelBalance = 0;

    void OnNextPlay() {
        if (--playsLeftToUpdateLevelBalance <= 0) playsLeftToUpdateLevelBalance = updateLevelBalancingPerPlays;
    }

    void read(const eng::Json& f, eng::AssetDb&) override {
        updateLevelBalancingPerPlays = eng::jsonGet<int>(f, "updateLevelBalancingPerPlays", 4);
    }
    void onLoad(eng::AssetContext&) override { playsLeftToUpdateLevelBalance = 0; }
};

}  // namespace rs::standin

namespace rs {
using GameTuneData = standin::GameTuneData;
}
