#pragma once
// The interface's registry: the popups, the templates the menus spawn, the
// value assets the screens show and the game events they raise or follow.
// The events are the run controller's own assets where the two sides talk
// (PlayBtnClicked is "onUIStartGame", OnRevive "onUIPlayerRevive", ...), so
// the interface never calls the run directly. One instance, kept across
// scene loads (UILibrary::instance).
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "ui/currency_types.h"

namespace eng {
class AssetDb;
class SceneObject;
}  // namespace eng

namespace rs {

class AppData;
class BoolEvent;
class FloatVariable;
class GameData;
class GameEvent;
class IntEvent;
class IntVariable;
class PopupScript;
class PowerupEvent;
class RequestPopupEvent;
class UpgradeData;

class UILibrary : public eng::ComponentT<UILibrary> {
public:
    using CurrencyTypes = rs::CurrencyTypes;

    static inline eng::Ref<UILibrary> instance;

    // Popups (null until the screen that owns one exists).
    eng::Ref<PopupScript> Popup_WheelofFortune, popup_coins, popup_options, popup_rateUs;
    eng::Ref<eng::SceneObject> popup_exitConfirm;
    eng::Ref<PopupScript> popup_newHero, popup_shop, popup_calendar, popup_energy, popup_earning, popup_tradeGold,
        popup_tradeEnergy;
    eng::Ref<eng::SceneObject> popup_tryout;
    const eng::SceneObject* vikingSlot = nullptr;  // carousel tile template

    // Data.
    AppData* appData = nullptr;
    IntVariable* freeOfferCoinsValue = nullptr;
    IntVariable* freeOfferEnergyValue = nullptr;
    IntVariable* dailyEarnings = nullptr;
    IntVariable* dailyLoginDiamondsBonus = nullptr;
    IntVariable* dailyEarningsMax = nullptr;
    IntVariable* coins = nullptr;
    IntVariable* coinsRun = nullptr;
    IntVariable* energy = nullptr;
    UpgradeData* coinValue = nullptr;
    IntVariable* gem = nullptr;
    IntVariable* currentLevel = nullptr;
    IntVariable* unlockedHeroToCheckOut = nullptr;
    FloatVariable* levelProgress = nullptr;
    FloatVariable* bossHealthProgress = nullptr;
    FloatVariable* gatheredWheelOfFortune = nullptr;
    IntEvent* AddCoinFromUIEvent = nullptr;
    IntEvent* AddGemFromUIEvent = nullptr;
    IntEvent* AddEnergyFromUIEvent = nullptr;
    GameData* gameData = nullptr;

    // Events.
    GameEvent* WheelOfFortuneUsedEvent = nullptr;
    GameEvent* TradeOfferEnergyUsedEvent = nullptr;
    GameEvent* TradeOfferCoinUsedEvent = nullptr;
    GameEvent* RewardMenuShowEvent = nullptr;
    GameEvent* EnterMenuEvent = nullptr;
    GameEvent* RequestClosePopupsEvent = nullptr;
    GameEvent* RequestVibrationsOn = nullptr;
    GameEvent* RequestVibrationsOff = nullptr;
    GameEvent* RequestSFXOn = nullptr;
    GameEvent* RequestSFXOff = nullptr;
    GameEvent* RequestShowMagnet = nullptr;
    GameEvent* PlayBtnClicked = nullptr;
    GameEvent* PrepareUIForGameStart = nullptr;
    GameEvent* InfiniteBtnClicked = nullptr;
    GameEvent* RequestVikingUpgradeFX = nullptr;
    GameEvent* RequestCoinUpgradeFX = nullptr;
    GameEvent* RequestBowUpgradeFX = nullptr;
    GameEvent* ShowingShopPopup = nullptr;
    GameEvent* HidingShopPopup = nullptr;
    GameEvent* HideTutorialEvent = nullptr;
    GameEvent* ShowTutorialEvent = nullptr;
    GameEvent* DimTutorialEvent = nullptr;
    GameEvent* UnDimTutorialEvent = nullptr;
    BoolEvent* OnDailyMissionsUnlocked = nullptr;
    RequestPopupEvent* RequestPopupEvent_ = nullptr;
    PowerupEvent* RequestMagnetActivationEvent = nullptr;
    GameEvent* OnRevive = nullptr;
    GameEvent* OnUINRequestReset = nullptr;
    GameEvent* OnPauseStart = nullptr;
    GameEvent* OnPauseEnd = nullptr;
    GameEvent* RequestResetDailyEarning = nullptr;
    IntEvent* OnCharacterChangeRequest = nullptr;

    // Templates of the flying-reward icons.
    const eng::SceneObject* coinImagePrefab = nullptr;
    const eng::SceneObject* gemImagePrefab = nullptr;
    const eng::SceneObject* energyImagePrefab = nullptr;

    // Points the data and event fields at their assets. An asset of a screen
    // that is not built yet may be missing; those the menus need are each
    // reported, and the answer is false when one of them is absent.
    bool Bind(const eng::AssetDb& db);

    void onCreate() override;
};

}  // namespace rs
