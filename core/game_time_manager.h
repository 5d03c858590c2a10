#pragma once
// The global time scale: eased towards normal speed while the finger is down
// and slow motion while it is up, held at 0 while paused, and left alone
// while the back-key stop holds it.
#include <functional>

#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace rs {

class GameTimeManager : public eng::ComponentT<GameTimeManager> {
public:
    // Share of the remaining gap closed per 1/60 s of real time.
    static constexpr float kEasePerFrameAt60 = 0.05f;
    // On the way up to normal speed the scale snaps to 1 from here.
    static constexpr float kSnapToNormal = 0.99f;

    float slowTimeScale = 0.1f;
    float targetTimeScale = 1;
    bool isPaused = false;
    std::function<bool()> isGameStopped;  // while true the scale is left alone

    void SetSlow(bool force);
    void SetNormal(bool force);
    // Slow motion, then normal speed again after `slowTime` real seconds.
    void TemporarySlowdown(float slowTime, bool forceIn, bool forceOut);
    void StopGame() { isPaused = true; }
    void ResumeGame() { isPaused = false; }

    void onStart() override;
    void onUpdate() override;

private:
    bool stopped() const { return isGameStopped && isGameStopped(); }
    eng::Task slowdown(float slowTime, bool forceIn, bool forceOut);
};

}  // namespace rs
