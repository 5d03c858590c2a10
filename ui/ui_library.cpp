/*
 * Fills the interface's shared registry of values and events from the asset database. onCreate
 * claims the static instance, and Bind looks up the data and event fields by asset name; neither
 * calls the other, so those fields stay null until Bind has run. Popups and icon templates are not
 * touched here. The bound fields are plain pointers, good only as long as the assets they point
 * at.
 */
#include "ui/ui_library.h"

#include <string_view>

#include "core/float_variable.h"
#include "core/game_event.h"
#include "core/int_variable.h"
#include "core/object_events.h"
#include "core/typed_events.h"
#include "engine/assets/asset_db.h"
#include "engine/scene/singleton.h"
#include "engine/services/log.h"
#include "progression/app_data.h"
#include "progression/game_data.h"
#include "progression/upgrade_data.h"

namespace rs {

void UILibrary::onCreate() {
    // Only a library that wins the claim and has no parent is marked to survive scene loads; a
    // nested one is left to its parent.
    if (eng::claimSingleton(instance, *this) && !sceneObject().parentObject()) world().dontDestroyOnLoad(sceneObject());
}

bool UILibrary::Bind(const eng::AssetDb& db) {
    // Turns false at the first missing needed asset and stays so while the other lookups still
    // run, so one pass logs all needed assets that are absent.
    bool ok = true;
    // Needed: the menus do not work without it.
    auto need = [&](auto*& field, std::string_view asset) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        // The asset type comes from the field's declaration: an IntVariable* field asks for
        // get<IntVariable>. A miss also clears whatever an earlier Bind had stored.
        field = db.get<T>(asset);
        if (!field) {
            eng::Log::error("UILibrary: no asset '" + std::string(asset) + "'");
            ok = false;
        }
    };
    // Optional: owned by a screen that may not be part of this build yet.
    auto optional = [&](auto*& field, std::string_view asset) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        // A miss here is silent and leaves null, so code using these fields has to check them
        // first.
        field = db.get<T>(asset);
    };
    // The strings are asset names and may differ from the field, as gem is bound to "gems";
    // renaming an asset needs the same change here.
    need(appData, "appData");
    need(gameData, "gameData");
    need(coins, "coins");
    need(coinsRun, "coinsRun");
    need(energy, "energy");
    need(gem, "gems");
    need(currentLevel, "currentLevel");
    need(unlockedHeroToCheckOut, "unlockedHeroToCheckOut");
    need(levelProgress, "levelProgress");
    need(bossHealthProgress, "bossHealth");
    need(gatheredWheelOfFortune, "gatheredWheelOfFortune");
    need(AddCoinFromUIEvent, "addCoinFromUIEvent");
    need(AddGemFromUIEvent, "addGemFromUIEvent");
    need(AddEnergyFromUIEvent, "addEnergyFromUIEvent");
    optional(coinValue, "coinValue");
    optional(freeOfferCoinsValue, "freeOfferCoinsValue");
    optional(freeOfferEnergyValue, "freeOfferEnergyValue");
    optional(dailyEarnings, "dailyEarnings");
    optional(dailyLoginDiamondsBonus, "dailyLoginDiamondsBonus");
    optional(dailyEarningsMax, "dailyEarningsMax");

    optional(WheelOfFortuneUsedEvent, "wheelOfFortuneUsed");
    optional(TradeOfferEnergyUsedEvent, "shopEnergyOfferUsed");
    optional(TradeOfferCoinUsedEvent, "shopCoinOfferUsed");
    need(RewardMenuShowEvent, "RewardMenuShowEvent");
    need(EnterMenuEvent, "EnterMenuEvent");
    need(RequestClosePopupsEvent, "RequestClosePopupsEvent");
    need(RequestVibrationsOn, "RequestVibrationsOn");
    need(RequestVibrationsOff, "RequestVibrationsOff");
    need(RequestSFXOn, "RequestSFXOn");
    need(RequestSFXOff, "RequestSFXOff");
    need(RequestShowMagnet, "RequestShowMagnet");
    need(PlayBtnClicked, "onUIStartGame");
    need(PrepareUIForGameStart, "PrepareUIForGameStart");
    need(InfiniteBtnClicked, "onUIStartInfiniteGame");
    need(RequestVikingUpgradeFX, "RequestVikingUpgradeFX");
    need(RequestCoinUpgradeFX, "RequestCoinUpgradeFX");
    need(RequestBowUpgradeFX, "RequestBowUpgradeFX");
    need(ShowingShopPopup, "ShowingShopPopup");
    need(HidingShopPopup, "HidingShopPopup");
    need(HideTutorialEvent, "HideTutorialEvent");
    need(ShowTutorialEvent, "ShowTutorialEvent");
    need(DimTutorialEvent, "DimTutorialEvent");
    need(UnDimTutorialEvent, "UnDimTutorialEvent");
    need(OnDailyMissionsUnlocked, "OnDailyMissionsUnlocked");
    need(RequestPopupEvent_, "RequestPopupEvent_");
    // The one event after RewardMenuShowEvent that may be absent without failing the bind.
    optional(RequestMagnetActivationEvent, "RequestMagnetActivationEvent");
    need(OnRevive, "onUIPlayerRevive");
    need(OnUINRequestReset, "onUIRequestReset");
    need(OnPauseStart, "onPauseStart");
    need(OnPauseEnd, "onPauseEnd");
    need(RequestResetDailyEarning, "RequestResetDailyEarning");
    need(OnCharacterChangeRequest, "onCharacterChangeRequest");
    return ok;
}

}  // namespace rs
