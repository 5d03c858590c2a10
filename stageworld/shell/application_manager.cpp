/*
 * Keeps one shell alive across scenes and drives saving, scene changes and the launch-time check
 * from it. onCreate claims the singleton and hooks the loading screen to the scene-ready signal,
 * then onStart loads the data and, with a network, starts the check. Saves happen after a short
 * delay on request, and at once before a scene change, on lost focus, on quitting and on
 * destruction.
 */
#include "stageworld/shell/application_manager.h"

#include <cmath>
#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/routine/task.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "stageworld/shell/http_client.h"
#include "stageworld/shell/launch_time.h"
#include "stageworld/shell/loading_screen.h"
#include "stageworld/shell/scene_manager_base.h"

namespace sw {

eng::Signal<>& ApplicationManager::onCoinsChange() {
    static eng::Signal<> s;
    return s;
}

void ApplicationManager::onCreate() {
    // An instance that fails to claim the role keeps m_owner false, which makes onStart and
    // onDestroy do nothing for it.
    if (!eng::claimSingleton(singleton, *this)) return;
    m_owner = true;
    if (!m_content || !m_content->datas) {
        eng::Log::error("ApplicationManager - created without its content");
        return;
    }
    world().dontDestroyOnLoad(sceneObject());
    // The id is kept so that onDestroy can take the handler off the static signal, which outlives
    // this object.
    m_sceneReadyId = ASceneManager::onSceneReady().add([](ASceneManager&) { LoadingScreen::Hide(); });
    LoadingScreen::Show();
    // Culture: the first specific culture named after the device's language.
    m_currentCulture = cultureForLanguage(languageNameOfLocale(m_content->systemLocale));
    if (config().application.enableRemoteSettings) eng::Log::info("GameConfig - OnRemoteSettingsUpdate()");
}

void ApplicationManager::onStart() {
    if (!m_owner || !m_content || !m_content->datas) return;
    datas().LoadDatas();
    datas().LoadSettings();
    if (networkReachable()) startRoutine(launchTimeCheck());
    else eng::Log::info("ApplicationManager - no network: the launch time is not checked");
}

void ApplicationManager::onUpdate() {
    // Zero or less means no save is waiting, so one request leads to one save. Unscaled time lets
    // it happen even while the world is frozen.
    if (m_timeBeforeSave <= 0) return;
    m_timeBeforeSave -= world().time().unscaledDeltaTime;
    if (m_timeBeforeSave <= 0) datas().SaveDatas();
}

void ApplicationManager::onDestroy() {
    if (!m_owner) return;
    if (m_sceneReadyId) ASceneManager::onSceneReady().remove(m_sceneReadyId);
    if (m_content && m_content->datas) datas().SaveDatas();
}

void ApplicationManager::OnApplicationFocus(bool focused) {
    if (!focused && m_content && m_content->datas) datas().SaveDatas();
}

bool ApplicationManager::networkReachable() const { return m_content && m_content->http && m_content->http->reachable(); }

std::string ApplicationManager::currentScene() const {
    eng::Scene* s = world().scenes().activeScene();
    return s ? s->name() : std::string();
}

uint32_t ApplicationManager::utcTime() const {
    // Whole seconds only: a launch time of 1000 and 12.9 seconds give 1012. Until the check
    // succeeds the launch time is 0 and this is just the running time.
    return m_utcLaunchTime + uint32_t(std::floor(world().time().unscaledTime));
}

ASceneManager* ApplicationManager::currentSceneManager() const {
    return dynamic_cast<ASceneManager*>(m_currentSceneManager.get());
}

void ApplicationManager::SetCurrentSceneManager(ASceneManager* manager) { m_currentSceneManager = manager; }

eng::Task ApplicationManager::launchTimeCheck() {
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    // The callback holds the slot weakly, so an answer arriving after the routine is gone is
    // dropped instead of written to freed memory.
    std::weak_ptr<std::optional<HttpResponse>> slot = answer;
    m_content->http->get(config().application.timeStampUrl, [slot](HttpResponse r) {
        if (auto a = slot.lock()) *a = std::move(r);
    });
    // The raw pointer is valid because the routine's own shared pointer lives across the wait.
    auto answered = [a = answer.get()] { return a->has_value(); };
    co_await eng::until(answered);
    const HttpResponse& r = **answer;
    std::optional<uint32_t> now = r.status == 200 ? parseTimeStamp(r.body) : std::nullopt;
    if (now) {
        applyLaunchTime(*now);
    } else {
        // A 200 whose body is not a time is no answer either.
        m_utcInitialized = false;
        eng::Log::warn("ApplicationManager - the time-stamp endpoint gave no time (status " + std::to_string(r.status) +
                       ")");
    }
    // Set on success and on failure alike; m_utcInitialized tells whether a time was obtained.
    m_launchCheckDone = true;
}

void ApplicationManager::applyLaunchTime(uint32_t now) {
    GameDatas& d = datas();
    // Read before the new time overwrites it, since the count of consecutive days compares the
    // two.
    const uint32_t last = d.lastApplicationLaunchTime();
    m_lastUtcLaunchTime = last;
    d.setLastApplicationLaunchTime(now);
    // Signed 64-bit arithmetic gives a negative span, not a huge one, if the stored first launch
    // lies after now.
    m_timeSinceFirstLaunch = int64_t(now) - int64_t(d.firstApplicationLaunchTime());
    m_utcLaunchTime = now;
    // Integer division finds the day and the next one starts at the result: 100000 / 86400 is 1,
    // so tomorrow is 2 * 86400 = 172800. Exactly at midnight this gives the following midnight.
    m_utcTomorrow = (now / 86400 + 1) * 86400;
    d.setConsecutiveDaysLaunches(nextConsecutiveDays(d.consecutiveDaysLaunches(), last, now));
    m_utcInitialized = true;
}

void ApplicationManager::LoadScene(Scene scene) { LoadScene(sceneName(scene)); }

void ApplicationManager::LoadScene(std::string_view name) {
    datas().SaveDatas();
    // Stays up until the new scene's manager raises the scene-ready signal, whose handler hides
    // it.
    LoadingScreen::Show();
    world().scenes().loadAsync(name, eng::LoadMode::Single);
}

void ApplicationManager::MuteSound() {
    if (eng::AudioMixer* m = datas().mixer()) m->setFloat("Master", eng::AudioMixer::kSilentDb);
}

void ApplicationManager::UnMuteSound() {
    // Level 0 is in decibels, which is unchanged volume and not silence.
    if (eng::AudioMixer* m = datas().mixer()) m->setFloat("Master", 0);
}

void ApplicationManager::Quit() {
    datas().SaveDatas();
    if (m_content && m_content->quit) m_content->quit();
}

void ApplicationManager::AddCoins(int value) {
    datas().setCoins(datas().coins() + value);
    // The signal carries no amount, so it is raised after the new total is stored for listeners to
    // read.
    onCoinsChange()();
}

void ApplicationManager::RemoveCoins(int value) {
    datas().setCoins(datas().coins() - value);
    onCoinsChange()();
}

}  // namespace sw
