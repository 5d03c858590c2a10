/*
 * Turns the state of the wheel popup into a small JSON object, or null when no popup is found or
 * its spin count is 0.
 */
#include "ui/dailies/dailies_automation.h"

#include "engine/scene/world.h"
#include "ui/dailies/wheel_popup.h"

namespace rs {

eng::Json wheelSpinReport(const eng::World& world) {
    const WheelOfFortunePopup* wheel = world.findFirst<WheelOfFortunePopup>(true);
    if (!wheel || wheel->spins == 0) return nullptr;
    eng::Json paid = eng::Json::array();
    for (const WheelPayment& p : wheel->lastPayments) paid.push_back({{"type", p.type}, {"amount", p.amount}});
    return {{"spins", wheel->spins}, {"prize", wheel->lastPrize}, {"paid", std::move(paid)}};
}

}  // namespace rs
