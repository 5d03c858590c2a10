#include "core/game_time_manager.h"

#include "engine/math/mathf.h"
#include "engine/scene/world.h"

namespace rs {

void GameTimeManager::onStart() { world().setTimeScale(targetTimeScale); }

void GameTimeManager::onUpdate() {
    if (stopped()) return;
    eng::World& w = world();
    if (isPaused) {
        w.setTimeScale(0);
        return;
    }
    const float t = eng::mathf::clamp01(w.time().unscaledDeltaTime * 60.0f * kEasePerFrameAt60);
    float scale = eng::mathf::lerp(w.timeScale(), targetTimeScale, t);
    // Only on the way up: leaving 1 towards slow motion at a high frame rate
    // starts above 0.99, and snapping there would keep slow motion from ever
    // taking hold.
    if (targetTimeScale >= 1.0f && scale >= kSnapToNormal) scale = 1;
    w.setTimeScale(scale);
}

void GameTimeManager::SetSlow(bool force) {
    if (stopped()) return;
    targetTimeScale = slowTimeScale;
    if (force) world().setTimeScale(slowTimeScale);
}

void GameTimeManager::SetNormal(bool force) {
    if (stopped()) return;
    targetTimeScale = 1;
    if (force) world().setTimeScale(1);
}

void GameTimeManager::TemporarySlowdown(float slowTime, bool forceIn, bool forceOut) {
    startRoutine(slowdown(slowTime, forceIn, forceOut));
}

eng::Task GameTimeManager::slowdown(float slowTime, bool forceIn, bool forceOut) {
    SetSlow(forceIn);
    co_await eng::realSeconds(slowTime);
    SetNormal(forceOut);
}

}  // namespace rs
