#pragma once
// The stage world's spawner: a stage's waves, longer and more of them as the
// saved stage level grows (up to 10), each opening perhaps with an obstacle
// and releasing enemies one by one from the spawn lanes, their kinds drawn
// by weight from a table that hardens wave by wave; then the stage's boss
// behind a camera shake; and, once it dies, the next stage.
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace eng {
class Task;
}

namespace sw {

class ABoss;
class AEnemy;
class Player;
struct Biome;
struct WavesSettings;
struct EnemyDifficultyLevel;

class EnemyManager : public eng::ComponentT<EnemyManager> {
public:
    static inline eng::Ref<EnemyManager> current;
    // (waves left, wave total)
    static eng::Signal<float, float>& OnProgress();
    // A boss is on its way (true) or has arrived (false).
    static eng::Signal<bool>& onShowBossAlert();
    static constexpr int kMaxSlowEnemies = 3;
    static constexpr int kMaxRedraws = 32;

    eng::Ref<eng::SceneObject> m_cameraRig;  // centred and shaken for a boss

    void StartSpawning(Player* target, float startDelay);
    void StopSpawning();

    bool spawning() const { return m_spawning; }
    int slowEnemiesCount() const { return m_slowEnemiesCount; }
    int wavesBeforeBoss() const { return m_wavesBeforeBoss; }
    int baseWaveLength() const { return m_baseWaveLength; }
    float speedMultiplier() const { return m_speedMultiplier; }
    float timeMultiplier() const { return m_timeMultiplier; }
    int wavesPlayed() const { return m_wavesPlayed; }
    int enemiesSpawned() const { return m_enemiesSpawned; }
    int obstaclesSpawned() const { return m_obstaclesSpawned; }
    int stagesStarted() const { return m_stagesStarted; }
    ABoss* currentBoss() const;
    const std::string& bossStage() const;
    bool waitingForBiome() const { return m_biomeChangedId != 0; }
    // The last releases, oldest first: the lane (-1 for a bonus) and the pace drawn before it.
    struct Release {
        int lane = -1;
        int pace = 0;
        int type = 0;
    };
    const std::vector<Release>& releases() const { return m_releases; }
    static constexpr size_t kReleasesKept = 64;

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task spawnSequence(float startDelay);
    eng::Task centreAndShake();
    eng::Task bossShake();
    eng::Task shakeRig();
    void spawnEnemy(int pace, int& lastLane, float waveProgress, int waveLevel);
    void spawnObstacle(int waveLevel);
    void setSpeedMultiplier(float f);
    void onEnemyDied(AEnemy& e);
    void onBossDied(ABoss& b);
    void onBiomeChanged(const Biome& b);
    const WavesSettings& settings() const;
    int levelIndex(int count, int v) const { return count <= 0 ? -1 : (v < count ? v : count - 1); }

    std::vector<eng::Ref<AEnemy>> m_slowEnemies;  // one slot per lane
    int m_slowEnemiesCount = 0;
    bool m_spawning = false;
    int m_baseWaveLength = 5;
    int m_wavesBeforeBoss = 12;
    eng::Ref<ABoss> m_currentBoss;
    eng::Ref<Player> m_target;
    float m_speedMultiplier = 1;
    float m_timeMultiplier = 5;
    int m_wavesPlayed = 0;
    int m_enemiesSpawned = 0;
    int m_obstaclesSpawned = 0;
    int m_stagesStarted = 0;
    uint32_t m_enemyDiedId = 0, m_bossDiedId = 0, m_biomeChangedId = 0;
    eng::RoutineHandle m_sequence;
    std::vector<Release> m_releases;
};

}  // namespace sw
