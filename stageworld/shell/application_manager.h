#pragma once
// The stage world's shell: one instance for the whole process that holds the
// configuration, the template table and the player's data, saves on request
// (a second after the last one), checks the launch time against a time-stamp
// endpoint when there is a network, and changes scenes behind the loading
// screen.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "stageworld/shell/culture.h"
#include "stageworld/shell/scene_ids.h"
#include "stageworld/shell/stage_content.h"

namespace eng {
class Task;
}

namespace sw {

class ASceneManager;

class ApplicationManager : public eng::ComponentT<ApplicationManager> {
public:
    static inline eng::Ref<ApplicationManager> singleton;
    static ApplicationManager* instance() { return singleton.get(); }
    static bool isInitialized() { return singleton.get() != nullptr; }
    // Raised after every coin change made through the shell.
    static eng::Signal<>& onCoinsChange();

    explicit ApplicationManager(StageContent* content = nullptr) : m_content(content) {}

    const GameConfig& config() const { return m_content->config; }
    const GameAssets& assets() const { return m_content->assets; }
    GameDatas& datas() const { return *m_content->datas; }
    StageContent& content() const { return *m_content; }

    bool networkReachable() const;
    bool isAnalyticsEnabled() const { return config().application.enableAnalytics; }
    const std::string& applicationVersion() const { return config().application.version; }
    std::string currentScene() const;
    Language language() const { return datas().language(); }
    void setLanguage(Language l) { datas().setLanguage(l); }
    const Culture* currentCulture() const { return m_currentCulture; }

    bool utcInitialized() const { return m_utcInitialized; }
    uint32_t utcLaunchTime() const { return m_utcLaunchTime; }
    int64_t timeSinceFirstLaunch() const { return m_timeSinceFirstLaunch; }
    // The launch time plus whole seconds of real time since the start.
    uint32_t utcTime() const;
    bool launchCheckDone() const { return m_launchCheckDone; }

    ASceneManager* currentSceneManager() const;
    void SetCurrentSceneManager(ASceneManager* manager);

    // A save one second from now; later requests push it back.
    void SaveGameDatas() { m_timeBeforeSave = 1; }
    bool savePending() const { return m_timeBeforeSave > 0; }
    void LoadScene(Scene scene);
    void LoadScene(std::string_view name);
    void MuteSound();
    void UnMuteSound();
    void Quit();
    void AddCoins(int value);
    void RemoveCoins(int value);
    // The host lost (false) or got back the focus: losing it saves.
    void OnApplicationFocus(bool focused);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    eng::Task launchTimeCheck();
    void applyLaunchTime(uint32_t now);

    StageContent* m_content = nullptr;
    const Culture* m_currentCulture = nullptr;
    bool m_utcInitialized = false;
    uint32_t m_lastUtcLaunchTime = 0, m_utcLaunchTime = 0, m_utcTomorrow = 0;
    int64_t m_timeSinceFirstLaunch = 0;
    float m_timeBeforeSave = 0;
    bool m_launchCheckDone = false;
    bool m_owner = false;  // this instance is the singleton (a second one destroys itself)
    eng::Ref<eng::Component> m_currentSceneManager;
    eng::Signal<ASceneManager&>::Id m_sceneReadyId = 0;
};

}  // namespace sw
