/*
 * Wires interface, input, player and enemy events to run commands, and turns their outcomes into
 * counters and further events. onStart makes the connections and only then sets readyToStart,
 * without which startRun refuses. A start resets the GameManager, may charge energy, marks the run
 * started and schedules a delayed pause; from then on touches drive ResumeGame and PauseGame. The
 * GameManager's started, completed, stopped and paused flags are the shared state that decides
 * which commands take effect. Handlers put on event assets outlive the scene, so onDestroy has to
 * remove them.
 */
#include "core/app.h"

#include <algorithm>

#include "core/events.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/services/format.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"

namespace rs {
namespace {

// Takes a member pointer so the registry is looked up when the event is raised, not when a handler
// is connected. With no registry, or a null event in that field, nothing happens.
void raiseEvent(GameEvent* Events::*field) {
    if (Events* e = Events::singleton.get())
        if (GameEvent* ev = e->*field) ev->Raise();
}

}  // namespace

template <class E, class F>
void App::subscribe(E* event, F&& callback) {
    // An event left unset in the registry just loses its connection; the remaining ones are still
    // made.
    if (!event) return;
    auto id = event->RegisterAction(std::forward<F>(callback));
    // The id is the only way back to this registration. The event is held as a plain pointer, so
    // it must still exist when onDestroy runs.
    unsubscribers_.push_back([event, id] { event->UnregisterAction(id); });
}

void App::onCreate() { eng::claimSingleton(instance, *this); }

void App::onDestroy() {
    // The event assets live on after this scene; leave nothing pointing here.
    for (auto& unsubscribe : unsubscribers_) unsubscribe();
    unsubscribers_.clear();
}

void App::onStart() {
    Events* ev = Events::singleton.get();
    GameManager* g = game.get();
    // Returning here leaves readyToStart false, so every later startRun does nothing.
    if (!ev || !g) {
        eng::Log::error("App: no Events registry or GameManager; runs cannot start");
        return;
    }
    // Handlers hold this reference and resolve it on each call, so one that fires after the App is
    // gone does nothing.
    eng::Ref<App> self(this);
    subscribe(ev->onUIStartGame, [self] {
        if (App* a = self.get()) a->StartNormalGame();
    });
    subscribe(ev->onUIStartInfiniteGame, [self] {
        if (App* a = self.get()) a->StartInfiniteGame();
    });
    // These handlers, like the others added with +=, are not recorded in unsubscribers_; the check
    // on self is what protects them once the App is gone.
    if (InputManagerNew* input = g->inputManager.get()) {
        input->onTouchStartAction += [self](const InputManagerNew::PointerData&, eng::Vec3) {
            if (App* a = self.get()) a->ResumeGame();
        };
        input->onTouchStopAction += [self](const InputManagerNew::PointerData&, eng::Vec3) {
            if (App* a = self.get()) a->PauseGame();
        };
    }
    PlayerScript* player = g->player.get();
    if (player) {
        player->onDead += [self](PlayerScript& hero) {
            if (App* a = self.get()) a->OnPlayerDeath(hero);
        };
    }
    subscribe(ev->onUIPlayerRevive, [self] {
        if (App* a = self.get()) a->Revive();
    });
    subscribe(ev->onUIRequestReset, [self] {
        if (App* a = self.get()) a->ResetState();
    });
    eng::Ref<GameManager> gm = game;
    subscribe(ev->addCoinFromUIEvent, [gm](const int& n) {
        if (GameManager* m = gm.get()) m->AddCoins(n);
    });
    subscribe(ev->addGemFromUIEvent, [gm](const int& n) {
        if (GameManager* m = gm.get()) m->AddGems(n);
    });
    subscribe(ev->addEnergyFromUIEvent, [gm](const int& n) {
        if (GameManager* m = gm.get()) m->AddEnergy(n);
    });
    subscribe(ev->onCharacterChangeRequest, [self](const int& index) {
        if (App* a = self.get()) a->ChangeCharacter(index);
    });
    subscribe(ev->exitPopupChoiceExit, [self] {
        if (App* a = self.get()) a->QuitGame();
    });
    subscribe(ev->exitPopupChoiceStay, [self] {
        if (App* a = self.get()) a->UnstopGame();
    });

    GameData* data = appData ? appData->data : nullptr;
    g->onLevelCompleted += [self] {
        if (App* a = self.get()) a->SendResumeSignal();
    };
    // Each outcome's counters are stored together.
    eng::Prefs* prefs = world().prefs();
    // data and prefs are captured as plain pointers, so both must outlive this handler. A win
    // after two straight wins takes winStreak from 2 to 3 and sets loseStreak to 0.
    g->onLevelCompleted += [data, prefs] {
        if (!data) return;
        eng::PrefsTransaction outcome(prefs);
        if (data->winCount) data->winCount->ApplyChange(1);
        if (data->winStreak) data->winStreak->ApplyChange(1);
        if (data->loseStreak) data->loseStreak->SetValue(0);
        outcome.commit();
    };
    if (player) {
        player->onDead += [data, prefs](PlayerScript&) {
            if (!data) return;
            eng::PrefsTransaction outcome(prefs);
            if (data->loseCount) data->loseCount->ApplyChange(1);
            if (data->loseStreak) data->loseStreak->ApplyChange(1);
            if (data->winStreak) data->winStreak->SetValue(0);
            outcome.commit();
        };
    }

    subscribe(ev->onVikingUpgrade, [] { raiseEvent(&Events::heroUpgraded); });
    g->onLevelCompleted += [] { raiseEvent(&Events::levelFinished); };
    if (NewEnemyManager* em = g->enemyManager.get()) {
        // A boss raises bossKilled instead of enemyKilled, not both, so a listener counting all
        // kills needs the two events.
        em->onEnemyDied += [](EnemyScript& enemy) {
            raiseEvent(dynamic_cast<BossEnemyScript*>(&enemy) ? &Events::bossKilled : &Events::enemyKilled);
        };
    }

    readyToStart = true;
    ResetState();
}

void App::onUpdate() {
    GameManager* g = game.get();
    // While the game is already stopped, another back press is ignored and the popup event is not
    // raised again.
    if (!g || !world().input().backPressed() || g->isGameStopped) return;
    // Only a run in progress is stopped; elsewhere the event goes out with the game state
    // untouched.
    if (g->isGameStarted && !g->isGameCompleted) g->SetStopped(true);
    raiseEvent(&Events::closePopupOrExit);
}

void App::StartNormalGame() {
    currentSessionInfinite = false;
    if (GameManager* g = game.get()) g->ResetState();
    startRun(true);
}

// Resets the GameManager directly, because App::ResetState would set currentSessionInfinite back
// to false.
void App::StartInfiniteGame() {
    currentSessionInfinite = true;
    if (GameManager* g = game.get()) g->ResetState();
    startRun(true);
}

void App::StartNormalGameWithoutEnergy() {
    currentSessionInfinite = false;
    if (GameManager* g = game.get()) g->ResetState();
    startRun(false);
}

void App::SetInfiniteAndReset(bool isInfinite) {
    currentSessionInfinite = isInfinite;
    if (GameManager* g = game.get()) g->ResetState();
}

void App::ResetState() {
    currentSessionInfinite = false;
    if (GameManager* g = game.get()) g->ResetState();
}

void App::startRun(bool payEnergy) {
    GameManager* g = game.get();
    // Checked before any energy is taken, so a repeated start during a run costs nothing.
    if (!g || !readyToStart || g->isGameCompleted || g->isGameStarted) return;
    if (payEnergy) {
        const int cost = g->config ? g->config->energyConfig.energyCostPerRun : 0;
        // With a cost of 5, a balance of 4 is refused and a balance of 5 starts and drops to 0. A
        // missing energy variable refuses even a free run, while a missing config makes the cost
        // 0.
        if (!g->energy || g->energy->Value < cost) {
            raiseEvent(&Events::tooLowEnergyToStart);
            return;
        }
        g->energy->ApplyChange(-cost);
    }
    g->SetStared();
    raiseEvent(&Events::onGameStart);
    if (appData && appData->gameTune) appData->gameTune->OnNextPlay();
    // Only the newest start's pause counts.
    stopRoutine(delayedPause_);
    delayedPause_ = startRoutine(delayedPause());
}

eng::Task App::delayedPause() {
    co_await eng::seconds(kDelayedPauseSeconds);
    GameManager* g = game.get();
    if (!g) co_return;
    InputManagerNew* input = g->inputManager.get();
    // No input manager counts as no finger down. PauseGame repeats the run checks, so a run that
    // ended or was stopped during the wait is left alone.
    if (!(input && input->IsTouching()) && !g->isGamePaused) PauseGame();
}

// While the back-key stop holds, touches leave the run as it was: "stay"
// brings it back into whatever state the finger is in by then.
void App::PauseGame() {
    GameManager* g = game.get();
    if (!g || !g->isGameStarted || g->isGameCompleted || g->isGameStopped) return;
    if (PlayerScript* p = g->player.get(); p && p->isDead) return;
    if (GameTimeManager* tm = g->timeManager.get()) tm->SetSlow(false);
    g->isGamePaused = true;
    raiseEvent(&Events::onPauseStart);
}

void App::ResumeGame() {
    GameManager* g = game.get();
    // isGamePaused is not tested, so a touch in a run that was never paused still raises
    // onPauseEnd; listeners must accept one without a matching onPauseStart.
    if (!g || !g->isGameStarted || g->isGameCompleted || g->isGameStopped) return;
    if (GameTimeManager* tm = g->timeManager.get()) tm->SetNormal(false);
    g->isGamePaused = false;
    SendResumeSignal();
}

void App::SendResumeSignal() { raiseEvent(&Events::onPauseEnd); }

void App::Revive() {
    if (GameManager* g = game.get()) g->RevivePlayer();
}

void App::OnPlayerDeath(PlayerScript& /*player*/) {
    // Two flashes at once would both write the image's alpha; the new one carries on from wherever
    // the old one left it.
    stopRoutine(vignette_);
    vignette_ = startRoutine(flashVignette());
    SendResumeSignal();
    raiseEvent(&Events::onPlayerDied);
}

// Up to full opacity and back out, on scaled time, from the image's own colour.
eng::Task App::flashVignette() {
    co_await fadeVignette(1, kVignetteInSeconds);
    co_await fadeVignette(0, kVignetteOutSeconds);
}

eng::Task App::fadeVignette(float to, float duration) {
    eng::ui::Image* img = playerDeathVignette.get();
    if (!img) co_return;
    const float from = img->alpha();
    float elapsed = 0;
    while (elapsed < duration) {
        co_await eng::nextFrame();
        elapsed += world().time().deltaTime;
        // Looked up again after each wait, since the image may have been destroyed in between.
        img = playerDeathVignette.get();
        if (!img) co_return;
        // The clamp makes the last step land exactly on the target: at 0.03 s a frame, a 0.05 s
        // fade gives 0.6, then 1.2 cut to 1.
        img->setAlpha(from + (to - from) * std::min(elapsed / duration, 1.0f));
    }
}

void App::ChangeCharacter(int characterIndex) {
    if (GameManager* g = game.get()) g->ChangeCharacter(characterIndex);
}

void App::QuitGame() {
    eng::Log::info("Quit requested");
    if (quitHandler) quitHandler();
}

void App::UnstopGame() {
    GameManager* g = game.get();
    if (!g || !g->isGameStopped) return;
    // Must come first, as PauseGame and ResumeGame both return early while isGameStopped is set.
    // After it, only a mismatch between finger and pause state needs a call.
    g->SetStopped(false);
    const InputManagerNew* input = g->inputManager.get();
    const bool touching = input && input->IsTouching();
    if (touching && g->isGamePaused)
        ResumeGame();
    else if (!touching && !g->isGamePaused)
        PauseGame();
}

float App::GetCurrentBaseHealth() const {
    const GameManager* g = game.get();
    const LevelDefinition* def = g && g->config ? g->config->GetLevelDefiniton(g->currentLevel, false) : nullptr;
    if (!def) {
        eng::Log::error("App: no level definition for the current level");
        return static_cast<float>(LevelDefinition::kDefaultBaseHealth);
    }
    if (!def->isInfiniteLevel) return static_cast<float>(def->baseHealth);
    // The wave after the last one done: wavesDone 3 gives 4, and no enemy manager gives 0.
    const int wave = (g->enemyManager ? g->enemyManager->wavesDone : -1) + 1;
    const float value = def->baseHealthFormula ? def->baseHealthFormula->GetValueAccumulative(wave) : 0.0f;
    eng::Log::info("Wave index: " + std::to_string(wave) + " base health: " + eng::formatGeneral(value));
    return value;
}

}  // namespace rs
