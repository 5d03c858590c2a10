#include "stageworld/player/player.h"

#include "stageworld/shell/application_manager.h"

namespace sw {

eng::Signal<int>& Player::onScoreChange() {
    static eng::Signal<int> s;
    return s;
}

eng::Signal<int>& Player::onCoinsChange() {
    static eng::Signal<int> s;
    return s;
}

eng::Signal<Player&>& Player::onDied() {
    static eng::Signal<Player&> s;
    return s;
}

void Player::AddKill(int score) {
    ++m_killCount;
    const int level = ApplicationManager::isInitialized() ? ApplicationManager::instance()->datas().level() : 0;
    m_score += score * (level + 1);
    onScoreChange()(m_score);
}

void Player::GiveMoney(int value) {
    m_coins += value;
    onCoinsChange()(m_coins);
}

void Player::DoubleCoins() {
    m_coins *= 2;
    onCoinsChange()(m_coins);
}

}  // namespace sw
