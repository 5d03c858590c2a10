#pragma once
// Stand-in for the upgrade purchase manager: the coin multiplier of drops.
#include "core/standins/upgrade_data.h"
#include "engine/scene/component.h"

namespace rs::standin {

class UpgradeManager : public eng::ComponentT<UpgradeManager> {
public:
    UpgradeData* coinValue = nullptr;

    // 1 + 0.1 per level of the coin-value upgrade.
    float GetCurrentCoinMul() const { return 1.0f + 0.1f * static_cast<float>(coinValue ? coinValue->currentLevel : 0); }
};

}  // namespace rs::standin

namespace rs {
using UpgradeManager = standin::UpgradeManager;
}
