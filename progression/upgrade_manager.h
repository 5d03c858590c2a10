#pragma once
// The purchase path: an upgrade request from the menu is paid from the
// player's coins and raises the upgrade's level, or is ignored when the
// coins do not cover the price. Also the coin multiplier of run drops.
#include "core/int_variable.h"
#include "core/object_events.h"
#include "engine/scene/component.h"
#include "progression/uncopied.h"
#include "progression/upgrade_data.h"

namespace rs {

class UpgradeManager : public eng::ComponentT<UpgradeManager> {
public:
    static constexpr float kCoinMulPerLevel = 0.1f;

    UpgradeEvent* onUIUpgradeRequest = nullptr;
    UpgradeData* coinValue = nullptr;  // the coin-value upgrade
    IntVariable* coins = nullptr;      // the player's coin balance (the run controller's)

    // Spends the price and upgrades when the coins cover it and the upgrade
    // is below its hard cap; otherwise nothing happens. True when bought.
    bool UpgradeIfAffordable(UpgradeData* upgrade);
    // 1 + 0.1 per effective level of the coin-value upgrade.
    float GetCurrentCoinMul() const;

    void onStart() override;
    void onDestroy() override;

private:
    Uncopied<UpgradeEvent::ActionId> subscription_;
    Uncopied<UpgradeEvent*> subscribedTo_;
};

}  // namespace rs
