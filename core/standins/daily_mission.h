#pragma once
// Stand-in for a daily mission: enough for the player data to draw, store
// and restore the active set. It counts nothing and is never completed.
#include "engine/assets/asset.h"

namespace rs::standin {

class DailyMission : public eng::Asset {
public:
    bool isRewardClaimed = false;
    bool active = false;  // subscribed to its counted event
    int resets = 0;

    void Activate() { active = true; }
    void Deactivate() { active = false; }
    void ResetMission() {
        isRewardClaimed = false;
        ++resets;
    }
    bool IsCompleted() const { return false; }
};

}  // namespace rs::standin

namespace rs {
using DailyMission = standin::DailyMission;
}
