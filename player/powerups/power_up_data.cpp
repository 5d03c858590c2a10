/*
 * Keeps the timer of one power-up kind and loads its values. Time is set from outside, Tick runs
 * it down, and onEnd is raised through End.
 */
#include "player/powerups/power_up_data.h"

#include <algorithm>

namespace rs {

float PowerUpData::Progress() const {
    // Also covers a zero duration, which would divide by zero. The clamp matters when the time
    // given exceeds `m_duration`: 8 seconds on a 5 second kind shows as 1.
    if (!(m_duration > 0)) return 0;
    return std::clamp(m_timer / m_duration, 0.0f, 1.0f);
}

void PowerUpData::Tick(float deltaTime) {
    if (!(m_timer > 0)) return;
    m_timer -= deltaTime;
    if (m_timer <= 0) {
        // Zeroed before End, so listeners of onEnd already see active() as false.
        m_timer = 0;
        End();
    }
}

// Raises onEnd even when the timer isn't running, so callers check active() first.
void PowerUpData::Finish() {
    m_timer = 0;
    End();
}

void PowerUpData::read(const eng::Json& f, eng::AssetDb&) {
    m_duration = eng::jsonGet<float>(f, "m_duration", kDefaultDuration);
    collectibleSprite = eng::jsonGet<std::string>(f, "collectibleSprite", "");
    iconSprite = eng::jsonGet<std::string>(f, "iconSprite", "");
    displayName = eng::jsonGet<std::string>(f, "displayName", "");
    shootingLinesBonus = eng::jsonGet<int>(f, "shootingLinesBonus", 0);
    goldDropMultiplier = eng::jsonGet<int>(f, "goldDropMultiplier", 1);
    damageMultiplier = eng::jsonGet<int>(f, "damageMultiplier", 1);
    shield = eng::jsonGet<bool>(f, "shield", false);
    abilityDouble = eng::jsonGet<bool>(f, "abilityDouble", false);
    pierce = eng::jsonGet<bool>(f, "pierce", false);
    freeze = eng::jsonGet<bool>(f, "freeze", false);
    conduit = eng::jsonGet<bool>(f, "conduit", false);
    magnet = eng::jsonGet<bool>(f, "magnet", false);
    hammer = eng::jsonGet<bool>(f, "hammer", false);
}

void PowerUpData::onLoad(eng::AssetContext&) { m_timer = 0; }

}  // namespace rs
