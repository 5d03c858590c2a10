#include "progression/upgrade_manager.h"

#include <algorithm>

#include "engine/services/log.h"
#include "engine/services/prefs.h"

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
    // The coins and the level are stored together or not at all: a kill or a
    // full disk between two separate writes would keep the coins and lose
    // the level.
    eng::PrefsTransaction purchase(coins->prefs());
    // Read again after the check; never pay a negative price into the balance.
    coins->ApplyChange(-std::max(upgrade->upgradePrice(), 0));
    upgrade->Upgrade();
    purchase.commit();
    return true;
}

float UpgradeManager::GetCurrentCoinMul() const {
    const int level = coinValue ? coinValue->currentLevel() : 0;
    return 1.0f + kCoinMulPerLevel * static_cast<float>(level);
}

}  // namespace rs
