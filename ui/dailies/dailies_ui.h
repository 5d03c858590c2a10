#pragma once
// What the daily popups share: the currency icons, the coin value, the way
// they ask for a rewarded video and pay with flying icons.
#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "progression/dailies/currency_events.h"
#include "progression/dailies/trades.h"

namespace eng {
class Prefs;
}

namespace rs::dailies {

// "icon_coin", "icon_energy" or "icon_gem".
const char* currencyIcon(int kind);
// The coin-value upgrade's accumulated value: as a float (mission rewards)
// and floored (calendar gifts, trades).
float coinValue();
int coinValueFloored();
CurrencyEvents payEvents();
TradeWallet wallet();
eng::Prefs* prefs();
// Asks the advert layer for a video with a reward key; `watched` runs only
// for a video watched to the end. Nothing without an advert layer.
void rewardedVideo(int key, std::function<void()> watched);
// Icons of `kind` fly from `from` to their balance.
void flyIcons(int kind, const eng::SceneObject* from, int howMany);
// "Shows" an object: active or not, by handle.
void setShown(const eng::Ref<eng::SceneObject>& o, bool shown);

}  // namespace rs::dailies
