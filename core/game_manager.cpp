/*
 * Drives a run from the menu through start, completion, death and revive by telling the player,
 * enemy, map, power-up, time and camera objects what to do. onCreate hooks its handlers into those
 * objects, onStart does the day checks and enters the menu state through ResetState, and SetStared
 * begins the run. Completion and music changes are routines that span frames, and their handles
 * are kept so that a newer request can stop them. The run flags are shared state: the installed
 * callbacks read them to decide on spawning, dying and the passing of time. Kills and chests
 * become drop payloads raised through the Events component.
 */
#include "core/game_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/app.h"
#include "core/events.h"
#include "core/saturate.h"
#include "util/sound_manager.h"
#include "progression/time_utils.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "engine/services/random.h"

namespace rs {
namespace {

// Null until an Events component has set the singleton, so callers must check it.
Events* events() { return Events::singleton.get(); }

// Raises the event that a member pointer selects, such as &Events::onLevelCompleted. A missing
// Events component or an unwired field makes this a silent no-op, so game logic must not depend on
// the event having been heard.
template <class E, class... A>
void raise(E* Events::*field, A&&... payload) {
    if (Events* e = events())
        if (E* ev = e->*field) ev->Raise(std::forward<A>(payload)...);
}

}  // namespace

void GameManager::onCreate() {
    // Callbacks hold a handle, not a pointer: the sources may outlive this object.
    eng::Ref<GameManager> self(this);
    if (PlayerScript* p = player.get()) {
        p->onDead += [self](PlayerScript& hero) {
            if (GameManager* g = self.get()) g->OnPlayerDeath(hero);
        };
    }
    if (NewEnemyManager* em = enemyManager.get()) {
        em->onEnemyDied += [self](EnemyScript& enemy) {
            if (GameManager* g = self.get()) g->HandleEnemyDrop(enemy);
        };
        // This callback captures the power-up manager's own handle, so it works without going
        // through GameManager.
        eng::Ref<PowerUpManager> powerUps = powerUpManager;
        em->onEnemyDied += [powerUps](EnemyScript& enemy) {
            if (PowerUpManager* pm = powerUps.get()) pm->OnEnemyDeathPowerupSpawn(enemy);
        };
        // The enemy timer is held by a pause as well as by a stop, whereas the time manager below
        // is told only about a stop.
        em->isTimerPaused = [self] {
            GameManager* g = self.get();
            return g && (g->isGamePaused || g->isGameStopped);
        };
    }
    if (GameTimeManager* tm = timeManager.get()) {
        tm->isGameStopped = [self] {
            GameManager* g = self.get();
            return g && g->isGameStopped;
        };
    }
    if (MapEntityManager* me = mapEntityManager.get()) {
        me->onChestDestroyed += [self](EnemyScript& chest) {
            if (GameManager* g = self.get()) g->HandleChestDrop(chest);
        };
    }
    const LevelDefinition* def = config ? config->GetLevelDefiniton(currentLevel, false) : nullptr;
    eng::Log::info("Level definition: " + (def ? def->name() : std::string("null")));
    if (PlayerScript* p = player.get()) {
        // A vote on whether the hero may die: yes only between SetStared and the completion of the
        // level. If this object is gone the answer is no.
        p->deathAllowedFuncs.push_back([self](PlayerScript& hero) {
            GameManager* g = self.get();
            return g && g->IsPlayerAllowedToDie(hero);
        });
    }
    if (PowerUpManager* pm = powerUpManager.get()) {
        // Completion sets isGameCompleted before its first wait, so this refuses new power-ups
        // during the whole finishing sequence.
        pm->canSpawnPowerup = [self] {
            GameManager* g = self.get();
            return g && !g->isGameCompleted;
        };
    }
}

void GameManager::onStart() {
    CheckResetDailyShopFreeGifts();
    CheckInfiniteModeTriesReset();
    CheckDailyMissionsReset(false);
    // The camera has to be found before ResetState, which zooms it out and skips that step when
    // the reference is empty.
    if (App* app = App::instance.get())
        if (eng::Camera* cam = app->camera.get()) camera = cam->sceneObject().getComponent<CameraScript>();
    ResetState();
}

// Puts everything back to the menu state: flags first, then each manager, then the objects left
// over from the run. It ends with the day checks, so a day that changed during play is noticed on
// returning to the menu.
void GameManager::ResetState() {
    // A completion still counting down belongs to the run being left.
    stopRoutine(completion_);
    StartMusicWithFading(m_mainMenuClip);
    isGameStarted = false;
    isGameCompleted = false;
    isGamePaused = false;
    isGameStopped = false;  // the time manager eases the scale back on the next frames
    if (CameraScript* c = camera.get()) c->Zoom(false, false);
    if (NewEnemyManager* em = enemyManager.get()) {
        em->ResetState();
        em->StopSpawn();
    }
    if (PlayerScript* p = player.get()) p->ResetState(true);
    if (CMapManager* m = mapManager.get()) m->Resume();
    if (MapEntityManager* me = mapEntityManager.get()) me->ResetState();
    if (PowerUpManager* pm = powerUpManager.get()) pm->ResetAll();
    // SetNormal returns early while time counts as stopped, so isGameStopped has to be cleared
    // before this call. Passing false only sets the target scale and leaves the easing to the time
    // manager's update.
    if (GameTimeManager* tm = timeManager.get()) tm->SetNormal(false);
    if (MapEntityManager* me = mapEntityManager.get()) me->ClearAll();
    if (NewEnemyManager* em = enemyManager.get()) em->ClearEnemies();
    if (PowerUpManager* pm = powerUpManager.get()) pm->ClearSpawnedPowerups();
    CheckInfiniteModeTriesReset();
    CheckDailyMissionsReset(false);
    CheckDailyMissionsUnlocked();
}

void GameManager::SetStared() {
    isGameStarted = true;
    // StartSpawn also reports whether this is a boss level, which picks the music; without an
    // enemy manager the level counts as a normal one.
    const bool bossLevel = enemyManager ? enemyManager->StartSpawn() : false;
    if (bossLevel) {
        StartMusicWithFading(m_bossBattleClip);
    } else if (!m_ingameClips.empty()) {
        const int n = static_cast<int>(m_ingameClips.size());
        // The clips rotate with the level number. The second modulo keeps the index in range for
        // negative levels: with 3 clips, level 7 plays clip 1 and level -1 plays clip 2.
        StartMusicWithFading(m_ingameClips[static_cast<size_t>(((currentLevel.Value() % n) + n) % n)]);
    } else {
        eng::Log::error("GameManager: no in-game music clips");
    }
    SoundManager::PlaySound(SFXType::StartSound);
    if (MapEntityManager* me = mapEntityManager.get()) me->StartSpawn();
    if (PlayerScript* p = player.get()) p->SetStarted();
    if (GameTimeManager* tm = timeManager.get()) tm->SetNormal(false);
    if (CameraScript* c = camera.get()) c->Zoom(true, false);
}

void GameManager::SetStopped(bool stop) {
    eng::World& w = world();
    if (stop) {
        // A repeated stop must not get past here: it would save the current scale of 0 as
        // previousTimeScale, and resuming would then leave the game frozen.
        if (isGameStopped) return;
        previousTimeScale = w.timeScale();
        isGameStopped = true;
        w.setTimeScale(0);
    } else {
        // After ResetState has cleared the flag, a late resume ends here and does not bring back
        // the old run's time scale.
        if (!isGameStopped) return;
        w.setTimeScale(previousTimeScale);
        isGameStopped = false;
    }
}

void GameManager::CompleteLevel() {
    if (isGameCompleted) return;
    // The handle lets ResetState cancel the sequence when the player leaves before it has
    // finished.
    completion_ = startRoutine(completeLevel());
}

eng::Task GameManager::completeLevel() {
    // Read before currentLevel advances further down, so bossLevel describes the level just won
    // and not the next one.
    const LevelDefinition* def = config ? config->GetLevelDefiniton(currentLevel, false) : nullptr;
    const bool bossLevel = def && def->isBossLevel;
    isGameCompleted = true;
    if (GameTimeManager* tm = timeManager.get()) tm->SetNormal(false);
    if (NewEnemyManager* em = enemyManager.get()) em->StopSpawn();
    if (MapEntityManager* me = mapEntityManager.get()) me->StopSpawn();
    co_await eng::seconds(kCompletionFirstPause);

    // The references are looked up again after each wait, since the objects may have been
    // destroyed in the meantime.
    if (PlayerScript* p = player.get()) p->StopShooting();
    if (PowerUpManager* pm = powerUpManager.get()) {
        pm->ResetAll();
        pm->ClearSpawnedPowerups();
    }
    SoundManager::PlaySound(SFXType::VictorySound);
    // Raised before the level number changes, so receivers still see the completed level.
    raise(&Events::onLevelCompletedPlayerStoppedShooting);
    // The last level stays put.
    if (config && !config->IsLastLevel(currentLevel) && !currentLevel.UseConstant && currentLevel.Variable)
        currentLevel.Variable->ApplyChange(1);
    // Has to follow the level change above, so that the map compares against the level that comes
    // next. The answer adds the transition delay and makes the hero and camera finish early.
    const bool biomeChanges = mapManager ? mapManager->UpdateCurrentBiome(false) : false;
    const float transitionDelay = biomeChanges ? kBiomeTransitionDelay : 0;
    const float bossDelay = bossLevel ? kBossLevelDelay : 0;
    const float finishDelay = config ? config->timeToFinishLvlAfterEnemiesDead : 0;
    if (finishDelay > 0) co_await eng::seconds(finishDelay);

    if (biomeChanges) {
        if (PlayerScript* p = player.get()) p->SetFinished();
        if (CameraScript* c = camera.get()) c->Zoom(false, false);
    }
    // Both delays add up: a boss level followed by a new biome waits 3 + 4 = 7 seconds here, on
    // top of finishDelay.
    if (bossDelay + transitionDelay > 0) co_await eng::seconds(bossDelay + transitionDelay);

    if (NewEnemyManager* em = enemyManager.get()) em->ClearEnemies();
    if (PlayerScript* p = player.get()) p->SetFinished();
    if (CameraScript* c = camera.get()) c->Zoom(false, false);
    // The event asset is raised first and the code signal second, both after the enemies are
    // cleared and the hero has finished.
    raise(&Events::onLevelCompleted);
    onLevelCompleted();
}

void GameManager::OnPlayerDeath(PlayerScript& /*hero*/) {
    if (CMapManager* m = mapManager.get()) m->Stop();
    if (NewEnemyManager* em = enemyManager.get()) em->StopSpawn();
    if (MapEntityManager* me = mapEntityManager.get()) me->StopSpawn();
    // Slow motion sets in at once (true) but eases back to normal (false) after one second of real
    // time.
    if (GameTimeManager* tm = timeManager.get()) tm->TemporarySlowdown(kDeathSlowdownSeconds, true, false);
    if (PowerUpManager* pm = powerUpManager.get()) pm->ResetAll();
}

// Restarts what OnPlayerDeath halted: both spawners, the map and the normal time scale. The signal
// comes last, so its subscribers find the run already going again.
void GameManager::RevivePlayer() {
    if (PlayerScript* p = player.get()) p->Revive();
    if (NewEnemyManager* em = enemyManager.get()) em->StartSpawn();
    if (MapEntityManager* me = mapEntityManager.get()) me->StartSpawn();
    if (CMapManager* m = mapManager.get()) m->Resume();
    if (GameTimeManager* tm = timeManager.get()) tm->SetNormal(false);
    if (PowerUpManager* pm = powerUpManager.get()) {
        pm->ClearSpawnedPowerups();
        pm->GiveRevivePowerup();
    }
    onPlayerRevived();
}

void GameManager::ChangeCharacter(int characterIndex) {
    // An index outside the hero table would crash the hero's set-up later.
    if (assets && (characterIndex < 0 || characterIndex >= static_cast<int>(assets->characters.size()))) {
        eng::Log::error("GameManager: no hero with index " + std::to_string(characterIndex));
        return;
    }
    if (PlayerScript* p = player.get()) p->Setup(characterIndex);
    if (currentViking) currentViking->SetValue(characterIndex);
}

void GameManager::AddCoins(int amount) {
    if (coins) coins->ApplyChange(amount);
}
void GameManager::AddGems(int amount) {
    if (gems) gems->ApplyChange(amount);
}
void GameManager::AddEnergy(int amount) {
    if (energy) energy->ApplyChange(amount);
}

// Credits the run's own counter, not the player's coins. The upgrade multiplier applies here and
// the fraction is dropped: 150 at 1.25 is 187.5 and adds 187.
void GameManager::AddBaseCoinsRun(int amount) {
    const float mul = upgradeManager ? upgradeManager->GetCurrentCoinMul() : 1.0f;
    if (coinsRun) coinsRun->ApplyChange(truncToIntSaturated(mul * static_cast<float>(amount)));
}

void GameManager::HandleEnemyDrop(EnemyScript& enemy) {
    if (!enemy.dropsMoney || !config) return;
    float multiplier = dynamic_cast<BossEnemyScript*>(&enemy) ? config->balance.bossCoinDropMul : 1.0f;
    multiplier *= config->balance.GetEnemyDrop();
    // An enemy shows a fixed number of icons and the balance sets their worth. A drop of 12.5 with
    // a boss multiplier of 3 is 37.5, so the value is 37.
    DropCoins(kEnemyCoinIcons, truncToIntSaturated(multiplier), enemy.transform().position());
}

void GameManager::HandleChestDrop(EnemyScript& chest) {
    if (!config) return;
    // The reverse of an enemy drop: the balance formula gives the number of icons, while the value
    // is fixed.
    DropCoins(truncToIntSaturated(config->balance.GetChestDrop()), kChestCoinValue, chest.transform().position());
}

// The gold bonus scales icons and value alike: 4 icons worth 150 with a bonus of 2 become 8 icons
// worth 300. The value is the total for the drop, not a price per icon.
void GameManager::DropCoins(int baseCoinsAmount, int baseValue, eng::Vec3 position) {
    const int bonus = powerUpManager ? powerUpManager->GetGoldMulBonus() : 1;
    const CoinDropData drop =
        CreateCoinDrop(saturatingMul(baseCoinsAmount, bonus), saturatingMul(baseValue, bonus), position);
    // The run is credited before the event goes out. The payload carries the value without the
    // upgrade multiplier, so it can differ from the amount credited.
    AddBaseCoinsRun(drop.value);
    raise(&Events::onCoinDropEnemyEvent, drop);
}

CoinDropData GameManager::CreateCoinDrop(int coinsAmount, int value, eng::Vec3 position) const {
    CoinDropData d;
    d.coinsAmount = coinsAmount;
    d.value = value;
    d.position = position;
    return d;
}

// Gems go straight to the player's balance, with neither the gold bonus nor an upgrade multiplier
// applied.
void GameManager::EnemyDropGems(EnemyScript& enemy) {
    GemDropData d;
    d.value = kGemDrop;
    d.gemAmount = kGemDrop;
    d.position = enemy.transform().position();
    if (gems) gems->ApplyChange(kGemDrop);
    raise(&Events::onGemDropEnemyEvent, d);
}

// ------------------------------------------------------------------ music

void GameManager::StartMusicWithFading(eng::ClipPtr clip) {
    // Two running fades would both set the volume of the same source, so the older one is stopped
    // first.
    stopRoutine(music_);
    music_ = startRoutine(musicChange(std::move(clip)));
}

eng::Task GameManager::musicChange(eng::ClipPtr clip) {
    // The clip is swapped only once the old one has faded to silence, which avoids an audible cut.
    co_await fadeMusic(0);
    if (eng::AudioSource* src = m_musicSource.get()) {
        src->stop();
        src->clip = clip;
        src->play();
    }
    co_await fadeMusic(1);
}

// Steps the volume on real time, so slow motion and the stop leave music alone.
eng::Task GameManager::fadeMusic(float to) {
    eng::AudioSource* src = m_musicSource.get();
    if (!src) co_return;
    // Starts from the present volume, so a fade that replaces an interrupted one does not jump.
    // From 0.4 towards 1, half the fade time gives 0.7.
    const float from = src->volume();
    float elapsed = 0;
    while (elapsed < kMusicFadeSeconds) {
        co_await eng::nextFrame();
        elapsed += world().time().unscaledDeltaTime;
        src = m_musicSource.get();
        if (!src) co_return;
        src->setVolume(from + (to - from) * std::min(elapsed / kMusicFadeSeconds, 1.0f));
    }
}

// ------------------------------------------------------------- day checks

void GameManager::CheckResetDailyShopFreeGifts() {
    const eng::Clock* clock = world().clock();
    // Without game data or a clock the check does nothing and leaves the stamp as it was.
    if (!data || !clock || !TimeUtils::IsDayChanged(data->shopData.lastDailyFreeGiftsResetTime, *clock)) return;
    // The stamp without the gifts would cost the player today's gifts.
    eng::PrefsTransaction reset(world().prefs());
    TimeUtils::SetDateNow(data->shopData.lastDailyFreeGiftsResetTime, *clock);
    if (data->dailyFreeCoinGiftsShop) data->dailyFreeCoinGiftsShop->SetDefaultValue();
    if (data->dailyFreeEnergyGiftsShop) data->dailyFreeEnergyGiftsShop->SetDefaultValue();
    reset.commit();
}

void GameManager::CheckInfiniteModeTriesReset() {
    const eng::Clock* clock = world().clock();
    if (!data || !clock || !TimeUtils::IsDayChanged(data->infiniteModeLastResetTime, *clock)) return;
    // The new stamp and the refilled tries are committed together, as with the shop gifts.
    eng::PrefsTransaction reset(world().prefs());
    TimeUtils::SetDateNow(data->infiniteModeLastResetTime, *clock);
    if (data->infiniteModeTriesLeft) data->infiniteModeTriesLeft->SetDefaultValue();
    reset.commit();
}

void GameManager::CheckDailyMissionsReset(bool force) {
    const eng::Clock* clock = world().clock();
    if (!data || !clock) return;
    StringVariable* stamp = data->dailyMissionData.lastDailyMissionResetTime;
    // force skips the day comparison, so missions can be drawn again on a day that already has its
    // stamp.
    if (!force && !TimeUtils::IsDayChanged(stamp, *clock)) return;
    eng::PrefsTransaction draw(world().prefs());
    TimeUtils::SetDateNow(stamp, *clock);
    // A generator of the draw's own, forked from the gameplay stream without
    // advancing it and keyed by the date: drawing missions never changes a run.
    eng::Random fork = world().random().gameplay;
    const eng::LocalDateTime today = clock->nowLocal();
    // The date becomes one number with separate digits for year, month and day: year 2030, month
    // 3, day 7 gives 20300307.
    eng::Random missions(fork.nextU32(), uint64_t(today.year) * 10000 + uint64_t(today.month) * 100 + uint64_t(today.day));
    data->dailyMissionData.Reset(missions);
    draw.commit();
}

void GameManager::CheckDailyMissionsUnlocked() {
    if (!data || !data->dailyMissionsUnlocked || !config) return;
    // Unlocking happens once, and reaching the required level is enough: with a requirement of 5,
    // level 4 returns here and level 5 goes on.
    if (data->dailyMissionsUnlocked->Value || currentLevel.Value() < config->balance.dailyMissionsLevelUnlock) return;
    eng::PrefsTransaction unlock(world().prefs());
    data->dailyMissionsUnlocked->SetValue(true);
    // Forced, because the stamp may already be from today and the newly unlocked missions still
    // need their first draw. It runs inside this transaction, ahead of the commit of the unlock.
    CheckDailyMissionsReset(true);
    unlock.commit();
}

}  // namespace rs
