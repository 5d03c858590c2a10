#pragma once
// The typed game events whose payload is an object of another system.
#include "core/game_event_t.h"
#include "ui/popup_script.h"
#include "player/powerups/power_up_data.h"
#include "progression/upgrade_data.h"

namespace rs {

class PowerupEvent : public GameEventT<PowerUpData*> {};
class UpgradeEvent : public GameEventT<UpgradeData*> {};
class RequestPopupEvent : public GameEventT<PopupScript*> {};

}  // namespace rs
