#pragma once
// The run state: the references to every manager of a run, the run flags,
// the currencies and the music. Carries out start, completion, death and
// revive, and turns enemy and chest deaths into coin and gem drops.
#include <functional>
#include <vector>

#include "core/assets.h"
#include "core/coin_drop_data.h"
#include "core/config.h"
#include "core/float_variable.h"
#include "core/game_time_manager.h"
#include "core/gem_drop_data.h"
#include "core/int_variable.h"
#include "player/camera_script.h"
#include "progression/game_data.h"
#include "player/input_manager_new.h"
#include "player/player_script.h"
#include "player/powerups/power_up_manager.h"
#include "progression/upgrade_manager.h"
#include "core/value_reference.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "enemies/avoidance_manager.h"
#include "enemies/bosses/boss_enemy_script.h"
#include "enemies/enemy_script.h"
#include "enemies/new_enemy_manager.h"
#include "map/map_entity_manager.h"
#include "map/map_manager.h"

namespace rs {

class GameManager : public eng::ComponentT<GameManager> {
public:
    static constexpr float kCompletionFirstPause = 1;  // seconds before the hero stops shooting
    static constexpr float kBiomeTransitionDelay = 4;
    static constexpr float kBossLevelDelay = 3;
    static constexpr float kDeathSlowdownSeconds = 1;  // real time
    static constexpr float kMusicFadeSeconds = 0.5f;   // each way, real time
    static constexpr int kEnemyCoinIcons = 3;
    static constexpr int kChestCoinValue = 150;  // per chest, whatever the coin formula gives
    static constexpr int kGemDrop = 3;           // gems credited and icons shown

    Assets* assets = nullptr;
    GameData* data = nullptr;
    Config* config = nullptr;
    eng::Ref<PlayerScript> player;
    eng::Ref<CMapManager> mapManager;
    eng::Ref<MapEntityManager> mapEntityManager;
    eng::Ref<InputManagerNew> inputManager;
    eng::Ref<GameTimeManager> timeManager;
    eng::Ref<PowerUpManager> powerUpManager;
    eng::Ref<NewEnemyManager> enemyManager;
    eng::Ref<UpgradeManager> upgradeManager;
    eng::Ref<AvoidanceManager> avoidManager;
    IntReference currentLevel;
    IntVariable* coinsRun = nullptr;
    IntVariable* coins = nullptr;
    IntVariable* gems = nullptr;
    IntVariable* energy = nullptr;
    FloatVariable* levelProgress = nullptr;
    IntVariable* currentViking = nullptr;
    eng::Ref<CameraScript> camera;  // taken from App.instance.camera when first activated
    bool isGameStarted = false;
    bool isGameCompleted = false;
    bool isGamePaused = false;
    bool isGameStopped = false;
    eng::Signal<> onLevelCompleted;
    eng::Signal<> onPlayerRevived;
    eng::Ref<eng::AudioSource> m_musicSource;
    eng::ClipPtr m_mainMenuClip;
    std::vector<eng::ClipPtr> m_ingameClips;  // normal levels; at least one
    eng::ClipPtr m_bossBattleClip;
    float previousTimeScale = 1;

    void ResetState();
    void SetStared();  // the start of a run
    void SetStopped(bool isStopped);
    void CompleteLevel();
    void RevivePlayer();
    void OnPlayerDeath(PlayerScript& player);
    bool IsPlayerAllowedToDie(PlayerScript& /*player*/) const { return isGameStarted && !isGameCompleted; }
    void ChangeCharacter(int characterIndex);
    void AddCoins(int amount);
    void AddGems(int amount);
    void AddEnergy(int amount);
    void AddBaseCoinsRun(int amount);
    void HandleEnemyDrop(EnemyScript& enemy);
    void HandleChestDrop(EnemyScript& chest);
    void DropCoins(int baseCoinsAmount, int baseValue, eng::Vec3 position);
    void EnemyDropGems(EnemyScript& enemy);
    CoinDropData CreateCoinDrop(int coinsAmount, int value, eng::Vec3 position) const;
    void StartMusicWithFading(eng::ClipPtr clip);
    void CheckResetDailyShopFreeGifts();
    void CheckInfiniteModeTriesReset();
    void CheckDailyMissionsReset(bool force);
    void CheckDailyMissionsUnlocked();

    void onCreate() override;
    void onStart() override;

private:
    eng::Task completeLevel();
    eng::Task musicChange(eng::ClipPtr clip);
    eng::Task fadeMusic(float to);
    eng::RoutineHandle completion_;
    eng::RoutineHandle music_;
};

}  // namespace rs
