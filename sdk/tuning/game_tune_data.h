#pragma once
// The game's remote tuning: the balancing values the enemies, the wave
// director, the popups and the upgrade tutorial read, and the questions whose
// alternatives override them. The decision service that would choose
// alternatives is not part of this game, so the values are their defaults or
// those of the stored alternative, and the tutorial request is answered with
// the tuned variant.
//
//   tune.EnemyLifePointsMul()    // health factor, 1 unless an alternative says otherwise
//   tune.NumberOfWavesAdd()      // waves added to a normal level
//   tune.InterstitialPer()       // popups between two interstitials
#include <functional>

#include "engine/assets/asset.h"
#include "sdk/tuning/game_tune_question_data.h"
#include "sdk/tuning/game_tune_value.h"

namespace rs {

class GameTuneData : public eng::Asset {
public:
    GameTuneQuestionData* levelBalancing = nullptr;
    GameTuneQuestionData* tutorialType = nullptr;
    GameTuneQuestionData* interstitial = nullptr;
    int updateLevelBalancingPerPlays = 4;
    int playsLeftToUpdateLevelBalance = 0;
    GameTuneFloatValue* enemyLifePointsMul = nullptr;
    GameTuneFloatValue* enemySpeedMul = nullptr;
    GameTuneIntValue* numberOfWavesAdd = nullptr;
    GameTuneIntValue* interstitialPer = nullptr;
    GameTuneTutorialValue* tutorialValue = nullptr;

    // The readers: the neutral value when a value asset is missing.
    float EnemyLifePointsMul() const { return enemyLifePointsMul ? enemyLifePointsMul->GetValue() : 1.0f; }
    float EnemySpeedMul() const { return enemySpeedMul ? enemySpeedMul->GetValue() : 1.0f; }
    int NumberOfWavesAdd() const { return numberOfWavesAdd ? numberOfWavesAdd->GetValue() : 0; }
    int InterstitialPer() const { return interstitialPer ? interstitialPer->GetValue() : 0; }

    // At each start of a run: counts down to the next balancing update.
    void OnNextPlay();
    // Answers at once with the tuned tutorial variant.
    void AskForTutorial(std::function<void(TutorialType)> onReceived);
    // A request to the decision service: never answered in this game (the
    // popups read InterstitialPer).
    void AskForInterstitial(std::function<void(int)> onReceived);
    void UseInterstitial() {}

    void read(const eng::Json& fields, eng::AssetDb& db) override;
    void onLoad(eng::AssetContext&) override { playsLeftToUpdateLevelBalance = 0; }
};

}  // namespace rs
