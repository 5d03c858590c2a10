#pragma once
// Stand-in for the power-up manager: the active list (for the gold bonus),
// the spawn permission and the calls the run makes.
#include <functional>
#include <vector>

#include "core/standins/enemy_script.h"
#include "core/standins/power_up_data.h"
#include "engine/scene/component.h"

namespace rs::standin {

class PowerUpManager : public eng::ComponentT<PowerUpManager> {
public:
    std::vector<PowerUpData*> activePowerups;
    std::function<bool()> canSpawnPowerup;
    PowerUpData* revivePowerup = nullptr;
    float revivePowerupTime = 5;
    int deathRolls = 0;
    int clearCount = 0;

    void OnEnemyDeathPowerupSpawn(EnemyScript& /*enemy*/) { ++deathRolls; }
    void ResetAll() {
        for (PowerUpData* p : activePowerups) p->m_timer = 0;
        activePowerups.clear();
    }
    void ClearSpawnedPowerups() { ++clearCount; }
    void GiveRevivePowerup() {
        if (!revivePowerup) return;
        revivePowerup->m_timer = revivePowerupTime;
        activePowerups.push_back(revivePowerup);
    }
    // Product of the active gold multipliers; 1 with none.
    int GetGoldMulBonus() const {
        int bonus = 1;
        for (const PowerUpData* p : activePowerups) bonus *= p->goldDropMultiplier;
        return bonus;
    }
};

}  // namespace rs::standin

namespace rs {
using PowerUpManager = standin::PowerUpManager;
}
