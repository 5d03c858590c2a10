#pragma once
// The scene's registry of game-wide events, so code has one place to find
// them. The fields point at the event assets of the same names.
#include "core/game_event.h"
#include "core/object_events.h"
#include "core/typed_events.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class AssetDb;
}

namespace rs {

class Events : public eng::ComponentT<Events> {
public:
    static inline eng::Ref<Events> singleton;

    GameEvent* onGameStart = nullptr;
    GameEvent* onPlayerDied = nullptr;
    GameEvent* onPauseStart = nullptr;
    GameEvent* onPauseEnd = nullptr;
    GameEvent* onLevelCompleted = nullptr;
    GameEvent* onLevelCompletedPlayerStoppedShooting = nullptr;
    GameEvent* closePopupOrExit = nullptr;
    GameEvent* tooLowEnergyToStart = nullptr;
    PowerupEvent* onPowerupActivated = nullptr;
    GameEvent* onUIPlayerRevive = nullptr;
    GameEvent* onUIStartGame = nullptr;
    GameEvent* onUIStartInfiniteGame = nullptr;
    GameEvent* onUIRequestReset = nullptr;
    IntEvent* addCoinFromUIEvent = nullptr;
    IntEvent* addEnergyFromUIEvent = nullptr;
    IntEvent* addGemFromUIEvent = nullptr;
    UpgradeEvent* onUIUpgradeRequest = nullptr;
    IntEvent* onCharacterChangeRequest = nullptr;
    GameEvent* exitPopupChoiceExit = nullptr;
    GameEvent* exitPopupChoiceStay = nullptr;
    CoinDropEvent* onCoinDropEnemyEvent = nullptr;
    GemDropEvent* onGemDropEnemyEvent = nullptr;
    GameEvent* onVikingUpgrade = nullptr;
    GameEvent* heroUpgraded = nullptr;
    GameEvent* levelFinished = nullptr;
    GameEvent* shopCoinOfferUsed = nullptr;
    GameEvent* shopEnergyOfferUsed = nullptr;
    GameEvent* wheelOfFortuneUsed = nullptr;
    GameEvent* bossKilled = nullptr;
    GameEvent* enemyKilled = nullptr;

    // Points every field at the asset named like it. False (and an error per
    // field) when any is missing.
    bool Bind(const eng::AssetDb& db);

    void onCreate() override;
};

}  // namespace rs
