#pragma once
// The entry point of the run: turns interface events and touches into run
// commands, charges energy at the start, counts wins and losses and feeds the
// mission events. Reached as App::instance.
#include <functional>
#include <vector>

#include "core/game_manager.h"
#include "progression/app_data.h"
#include "player/player_script.h"
#include "engine/render/camera.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace rs {

class App : public eng::ComponentT<App> {
public:
    // Scaled seconds after a start before a run with no finger down slows down.
    static constexpr float kDelayedPauseSeconds = 1.5f;
    static constexpr float kVignetteInSeconds = 0.05f;
    static constexpr float kVignetteOutSeconds = 0.4f;

    static inline eng::Ref<App> instance;

    AppData* appData = nullptr;
    eng::Ref<GameManager> game;
    eng::Ref<eng::ui::Image> playerDeathVignette;
    eng::Ref<eng::Camera> camera;
    bool readyToStart = false;
    bool currentSessionInfinite = false;
    // Set by the host: how QuitGame leaves the application.
    std::function<void()> quitHandler;

    void StartNormalGame();
    void StartInfiniteGame();
    void StartNormalGameWithoutEnergy();
    void SetInfiniteAndReset(bool isInfinite);
    void ResetState();
    void PauseGame();
    void ResumeGame();
    void SendResumeSignal();
    void Revive();
    void OnPlayerDeath(PlayerScript& player);
    void ChangeCharacter(int characterIndex);
    void QuitGame();
    void UnstopGame();
    float GetCurrentBaseHealth() const;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void startRun(bool payEnergy);
    eng::Task delayedPause();
    eng::Task flashVignette();
    eng::Task fadeVignette(float to, float duration);
    template <class E, class F>
    void subscribe(E* event, F&& callback);

    std::vector<std::function<void()>> unsubscribers_;  // callbacks left on process-wide event assets
    eng::RoutineHandle delayedPause_;
    eng::RoutineHandle vignette_;
};

}  // namespace rs
