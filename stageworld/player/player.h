#pragma once
// The stage world's player: score, run coins and diamonds, kills, and the
// total weapon level enemies read for their loot.
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace sw {

class Player : public eng::ComponentT<Player> {
public:
    static eng::Signal<int>& onScoreChange();
    static eng::Signal<int>& onCoinsChange();
    static eng::Signal<Player&>& onDied();

    int m_killCount = 0;
    int m_score = 0;
    int m_coins = 0;
    int diamonds = 0;
    int m_weaponsLevel = 0;
    bool m_destroyed = false;
    bool isPlaying = false;

    int score() const { return m_score; }
    int coins() const { return m_coins; }
    int killCount() const { return m_killCount; }
    int weaponsLevel() const { return m_weaponsLevel; }
    bool isDead() const { return m_destroyed; }

    // One kill worth `score` at stage level 0, more on later stages.
    void AddKill(int score);
    void GiveMoney(int value);
    void GiveDiamond(int value) { diamonds += value; }
    void DoubleCoins();
    void Setup(int skinId) { m_skinId = skinId; }
    int skinId() const { return m_skinId; }

private:
    int m_skinId = 0;
};

}  // namespace sw
