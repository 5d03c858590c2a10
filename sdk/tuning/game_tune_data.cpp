/*
 * Loads the tuning references from JSON and answers tuning questions locally. OnNextPlay counts
 * plays down to the next level-balance update.
 */
#include "sdk/tuning/game_tune_data.h"

#include "core/asset_refs.h"
#include "engine/services/json.h"

namespace rs {

void GameTuneData::OnNextPlay() {
    // Decrements before testing, so with an interval of 4 the counter runs 4, 3, 2, 1 and the
    // fourth call sets it back to 4.
    if (--playsLeftToUpdateLevelBalance <= 0) playsLeftToUpdateLevelBalance = updateLevelBalancingPerPlays;
}

// The alternative chosen on this device is the answer: there is no service
// to ask, and a tutorial that never showed would teach nobody.
void GameTuneData::AskForTutorial(std::function<void(TutorialType)> onReceived) {
    // The callback runs before this returns; without a tutorialValue asset the answer is small.
    if (onReceived) onReceived(tutorialValue ? tutorialValue->GetValue() : TutorialType::small);
}
void GameTuneData::AskForInterstitial(std::function<void(int)>) {}

void GameTuneData::read(const eng::Json& f, eng::AssetDb& db) {
    const std::string& n = name();
    levelBalancing = readAssetRef<GameTuneQuestionData>(f, "levelBalancing", db, n);
    tutorialType = readAssetRef<GameTuneQuestionData>(f, "tutorialType", db, n);
    interstitial = readAssetRef<GameTuneQuestionData>(f, "interstitial", db, n);
    // An interval missing from the data becomes 4. The counter playsLeftToUpdateLevelBalance is
    // not touched here.
    updateLevelBalancingPerPlays = eng::jsonGet<int>(f, "updateLevelBalancingPerPlays", 4);
    enemyLifePointsMul = readAssetRef<GameTuneFloatValue>(f, "enemyLifePointsMul", db, n);
    enemySpeedMul = readAssetRef<GameTuneFloatValue>(f, "enemySpeedMul", db, n);
    numberOfWavesAdd = readAssetRef<GameTuneIntValue>(f, "numberOfWavesAdd", db, n);
    interstitialPer = readAssetRef<GameTuneIntValue>(f, "interstitialPer", db, n);
    tutorialValue = readAssetRef<GameTuneTutorialValue>(f, "tutorialValue", db, n);
}

}  // namespace rs
