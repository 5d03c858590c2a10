#pragma once
// Stand-in for the hero: the run states, the death test chain and the death
// notice. No body, weapons, steering or effects.
#include <functional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/services/log.h"

namespace rs::standin {

class PlayerScript : public eng::ComponentT<PlayerScript> {
public:
    eng::Signal<PlayerScript&> onDead;
    // Every test must answer true for the hero to die.
    std::vector<std::function<bool(PlayerScript&)>> deathAllowedFuncs;
    bool isDead = false;
    bool isStarted = false;
    bool isFinished = false;  // steering off after a completed level
    int skinId = -1;
    int resetCount = 0;

    void Setup(int skinID) { skinId = skinID; }
    void ResetState(bool /*tweenPos*/) {
        if (isDead) Revive();
        isDead = false;
        isStarted = false;
        isFinished = false;
        ++resetCount;
    }
    void SetStarted() { isStarted = true; }
    void StopShooting() { isStarted = false; }
    void SetFinished() {
        isStarted = false;
        isFinished = true;
    }
    void Revive() {
        if (isDead) isDead = false;
    }
    // What a lethal contact does.
    void DieIfCan() {
        if (isDead) return;
        for (auto& allowed : deathAllowedFuncs)
            if (allowed && !allowed(*this)) {
                eng::Log::info("Player death blocked");
                return;
            }
        isDead = true;
        onDead(*this);
    }
};

}  // namespace rs::standin

namespace rs {
using PlayerScript = standin::PlayerScript;
}
