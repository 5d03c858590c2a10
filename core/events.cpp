/*
 * Fills the scene's event registry by looking up one asset per field, and makes the component
 * reachable through Events::singleton. Code that raises events through the registry finds null in
 * a field until Bind has run, or when its asset was not found.
 */
#include "core/events.h"

#include "engine/assets/asset_db.h"
#include "engine/scene/singleton.h"
#include "engine/services/log.h"

namespace rs {
namespace {

template <class E>
bool bindOne(E*& field, const char* name, const eng::AssetDb& db) {
    field = db.get<E>(name);
    if (!field) eng::Log::error(std::string("Events: no event asset '") + name + "' of the right kind");
    return field != nullptr;
}

}  // namespace

bool Events::Bind(const eng::AssetDb& db) {
    bool ok = true;
// The macro turns the field's own name into the asset name, so renaming a field means renaming its
// asset too. bindOne comes before && ok, so one missing asset does not stop the later fields from
// being bound and reported.
#define RS_BIND(field) ok = bindOne(field, #field, db) && ok
    RS_BIND(onGameStart);
    RS_BIND(onPlayerDied);
    RS_BIND(onPauseStart);
    RS_BIND(onPauseEnd);
    RS_BIND(onLevelCompleted);
    RS_BIND(onLevelCompletedPlayerStoppedShooting);
    RS_BIND(closePopupOrExit);
    RS_BIND(tooLowEnergyToStart);
    RS_BIND(onPowerupActivated);
    RS_BIND(onUIPlayerRevive);
    RS_BIND(onUIStartGame);
    RS_BIND(onUIStartInfiniteGame);
    RS_BIND(onUIRequestReset);
    RS_BIND(addCoinFromUIEvent);
    RS_BIND(addEnergyFromUIEvent);
    RS_BIND(addGemFromUIEvent);
    RS_BIND(onUIUpgradeRequest);
    RS_BIND(onCharacterChangeRequest);
    RS_BIND(exitPopupChoiceExit);
    RS_BIND(exitPopupChoiceStay);
    RS_BIND(onCoinDropEnemyEvent);
    RS_BIND(onGemDropEnemyEvent);
    RS_BIND(onVikingUpgrade);
    RS_BIND(heroUpgraded);
    RS_BIND(levelFinished);
    RS_BIND(shopCoinOfferUsed);
    RS_BIND(shopEnergyOfferUsed);
    RS_BIND(wheelOfFortuneUsed);
    RS_BIND(bossKilled);
    RS_BIND(enemyKilled);
#undef RS_BIND
    return ok;
}

void Events::onCreate() { eng::claimSingleton(singleton, *this); }

}  // namespace rs
