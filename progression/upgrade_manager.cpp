#include "progression/upgrade_manager.h"

#include <algorithm>

#include "engine/services/log.h"

namespace rs {

void UpgradeManager::onStart() {
    if (!onUIUpgradeRequest || subscribedTo_.value) return;
    eng::Ref<UpgradeManager> self(this);
    subscription_.value = onUIUpgradeRequest->RegisterAction([self](UpgradeData* const& upgrade) {
        if (UpgradeManager* m = self.get()) m->UpgradeIfAffordable(upgrade);
    });
    subscribedTo_.value = onUIUpgradeRequest;
}

void UpgradeManager::onDestroy() {
    // The event asset outlives this scene.
    if (subscribedTo_.value) subscribedTo_.value->UnregisterAction(subscription_.value);
    subscribedTo_.value = nullptr;
}

bool UpgradeManager::UpgradeIfAffordable(UpgradeData* upgrade) {
    if (!upgrade || !coins) return false;
    // A capped upgrade at its cap would take the coins and stay where it is.
    if (!upgrade->CanUpgradeNext()) return false;
    if (coins->Value < upgrade->upgradePrice()) return false;
    // Read again after the check; never pay a negative price into the balance.
    coins->ApplyChange(-std::max(upgrade->upgradePrice(), 0));
    upgrade->Upgrade();
    return true;
}

float UpgradeManager::GetCurrentCoinMul() const {
    const int level = coinValue ? coinValue->currentLevel() : 0;
    return 1.0f + kCoinMulPerLevel * static_cast<float>(level);
}

}  // namespace rs
