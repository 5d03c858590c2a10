#pragma once
// The one way into the platform services: adverts, login, analytics,
// sharing, cloud saves, device facts, toasts, HTTP. The facade reads the
// channel from the build configuration, binds that channel's implementation
// from the binding table (DemoSdk when the channel has no binding or its
// class is not in this build) and forwards almost every call to it.
//
//   OrvaneSdk& sdk = OrvaneSdk::Instance(world);     // made on first use
//   if (sdk.HasVideo()) sdk.ShowVideo("revive", onWatched, onNotWatched);
//
// The game itself goes through OrvaneManager and admanager (sdk/ads/), which
// add the readiness checks and the reward keys.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "sdk/atomic_event.h"
#include "sdk/base_sdk.h"
#include "sdk/sdk_platform.h"
#include "sdk/sdk_types.h"

namespace rs {

class OrvaneSdk : public eng::ComponentT<OrvaneSdk> {
public:
    static constexpr const char* PAY_RESULT_CLASS_NAME = "Orvane.OrvaneSdkPayResult";
    static constexpr const char* GIFT_RESULT_CLASS_NAME = "Orvane.OrvaneSdkGiftResult";
    static constexpr const char* kObjectName = "OrvaneSdk";
    // Seconds between automatic uploads the local archive server is started with.
    static constexpr float kLocalArchiveSyncSeconds = 30;
    // The pivot form of ShowCustomAdPos refuses values above this.
    static constexpr int kMaxPivot = 8;

    // --- access ---
    // The facade, made on first use in `world` with `platform` (later calls
    // keep the first one's platform).
    static OrvaneSdk& Instance(eng::World& world, const SdkPlatform& platform = {});
    static OrvaneSdk* Current() { return instance_.get(); }
    static bool HasInstance() { return instance_.get() != nullptr; }
    static void SetInstanceNull() { instance_ = {}; }
    // Debug log ("[ORVANE_KILN] " + text), only in debug mode.
    static void Log(std::string_view text);
    static bool LOG_MODE();

    // Process-wide switches and events.
    static inline std::atomic<bool> UserPropertyIsEnable{true};
    static inline AtomicEvent<> OnVideoRewardSuccessEvent;
    static inline AtomicEvent<bool> OnIOSPauseGameEvent;
    static inline AtomicEvent<> OnRecordCompleteEvent;
    static inline AtomicEvent<> OnCloudArchiveSyncBeginEvent;
    static inline AtomicEvent<> OnCloudArchiveSyncEndEvent;

    // Seams filled by the network services: how HTTP clients are made (unset:
    // clients without a transport) and the local cloud-archive server (unset:
    // the channel's archive defaults answer).
    static inline std::function<std::unique_ptr<HttpClient>(eng::World&)> httpClientFactory;
    static inline std::function<std::shared_ptr<CloudArchiveBackend>(eng::World&)> cloudArchiveFactory;
    // The server time and address service of a new facade (unset: none).
    static inline std::function<std::shared_ptr<ServerInfoSource>(OrvaneSdk&)> serverInfoFactory;

    // --- state ---
    SdkPlatform platform;
    Action videoSuccess, videoFail;
    Action intersClose, interOnShow;
    std::unique_ptr<BaseSdk> sdk;
    std::shared_ptr<BaskSdkListener> sdkListener;
    std::shared_ptr<CloudArchiveBackend> localHostCloudArchiveServer;
    bool hasCacheIp = false;
    std::string ip;
    // Server time and public address (unset: both fail with a reason).
    std::shared_ptr<ServerInfoSource> serverInfo;

    OrvaneSdk() = default;
    OrvaneSdk(const OrvaneSdk&);  // a copy binds nothing; only the instance serves

    // --- set-up ---
    void InitSdk(Action success, Action fail);
    void Login(Action success, Action fail);
    void LoginGoogle(Callback<const std::string&, const std::string&> success, Action fail);

    // --- identity ---
    AppChannel Channel() const;
    bool IsDevelopment() const { return false; }
    void Build() {}
    std::string GetVersionCode() const;
    int GetChannelName();
    bool IsSeaApp();

    // --- rewarded video ---
    void ShowVideo(const std::string& sceneName, Action success, Action fail);
    bool HasVideo();
    bool GetVideoFlag();
    bool IsClickTriggerVideo();
    void OnRewardVideoCallBack(bool success);
    void InvokeVideoSuccess();
    void InvokeVideoFail();
    void ShowRewardInters(const std::string& sceneName, Action success, Action fail);
    bool GetRewardIntersFlag();
    bool HasRewardInters();

    // --- interstitial ---
    bool HasInters();
    bool GetIntersFlag();
    void ShowInters(const std::string& sceneName, Action onClose);
    void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose);
    static constexpr int kExtraIntersOnClose = 0;
    void OnExtraCallBack(int code, const std::string& data);

    // --- banner and other placements ---
    void ShowBanner(BannerType type);
    void HideBanner();
    void PhoneVibrate(int type);
    bool GetNativeFlag();
    void ShowNativeAd(const std::string& sceneName);
    void HideNative();
    bool HasBigNative();
    bool GetBigNativeFlag();
    void ShowBigNative() { ShowBigNative("unknown"); }
    void ShowBigNative(const std::string& sceneName);
    void HideBigNative();
    void ShowFloatIconAd(float x, float y);
    void HideFloatIcon();
    void ShowCustomAd(int type, float x, float y);
    void HideCustomAd(int type);
    void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y);
    // Throws std::invalid_argument ("未处理的类型:<n>") for a pivot above 8.
    void ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y);
    void HideCustomAdPos(const std::string& sceneId);
    bool GetTemplateAdFlag();
    void ShowTemplateAd(const std::string& sceneName);
    void HideTemplateAd();
    bool GetNativeIconFlag();
    void ShowNativeIcon(const std::string& sceneName, float x, float y);
    void HideNativeIcon();
    bool GetNativeIcon2Flag();
    void ShowNativeIcon2(const std::string& sceneName, float x, float y);
    void HideNativeIcon2();
    bool GetBlockFlag();
    void ShowBlock(const std::string& sceneName);
    void HideBlock();
    bool GetNavigateBoxBannerFlag();
    void ShowNavigateBoxBanner(const std::string& sceneName);
    void HideNavigateBoxBanner();
    bool GetPatchAdFlag();
    void ShowPatchAd(const std::string& sceneName, PatchAdType type, float x, float y, float width, float height);
    void HidePatchAd();
    void SetADLoadingState(bool isOn);

    // --- exit and store pages ---
    bool HasExit();
    void Exit();
    bool IsSupportExitRetention();
    void PopUpExitRetention();
    bool HasGameCounsel();
    void OpenReview();
    void OpenNativeReview();
    void OpenStore(const std::string& pkm);
    bool HasMoreGame();
    void OpenMoreGame();

    // --- device and network facts ---
    std::string GetNetWorkCountryIso();
    DeviceType GetDeviceType();
    NetworkType GetNetworkType();
    std::string GetSDKUserID();
    std::string GetSdkUID();
    std::string GetDeviceUniqueID();
    eng::Vec2 GetMiniGameScreenSize();
    DeviceInfo GetDeviceInfo();
    eng::Rect GetSafeArea();
    bool IsEURegion();
    void ShowPrivacy();
    bool IsSupportPrivacyBtn();
    void OpenWifiSettings();
    void OpenPhoneSettings();

    // --- network time, IP, area ---
    void GetNTP(Callback<int64_t> success, StrCallback fail);
    void GetIp(StrCallback success, StrCallback fail);
    void GetArea(Callback<const AreaData&> success, StrCallback fail);
    // Current UTC time in whole seconds since 1970 (wall clock: only for cache-breaking).
    static int64_t TimeStampNow();
    static std::string GetUrl(const std::string& url);

    // --- recording and sharing ---
    bool CanRecord();
    bool StartRecord();
    bool StopRecord();
    float GetRecordDuration();
    bool CanShareRecord();
    void ShareRecord(Action success, StrCallback fail, Action cancel, const std::string& title,
                     const std::vector<std::string>& topics);
    void ClearRecord();
    void Share(Action success, Callback<int, const std::string&> fail);
    void Share(const eng::Json& dictionary, Action success, Callback<int, const std::string&> fail);
    void ShareApp(const std::string& title, const std::string& imageUrl, Callback<bool> success);
    void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                  Callback<bool> result);
    void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId);
    void ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                           const std::string& query, Callback<bool> success);
    void ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                          const std::string& taskId, const std::string& ext, Callback<bool> success);
    void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext, Action success,
                         StrCallback fail);
    void GetShareTaskDetail(const std::string& taskId, StrCallback success, StrCallback fail);
    bool CanShareVideoToRank();
    void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                          const std::vector<std::string>& topics, Action success, StrCallback fail, Action cancel);
    void RequestVideoLikeRank(const std::string& tag, StrCallback success, StrCallback fail, int numOfTop, int rankType,
                              bool showToast);
    void RequestVideoTimeRank(const std::string& tag, StrCallback success, StrCallback fail, int numOfTop,
                              bool showToast);
    void NavigateToVideoView(const std::string& videoId, Action success, StrCallback fail, Action complete);

    // --- platform social features ---
    GameClubButton CreateGameClubButton(float left, float top, float width, float height, const std::string& imageUrl);
    void GetGameClubData(const std::vector<std::pair<int, std::string>>& dataTypes, StrCallback success,
                         StrCallback fail);
    static constexpr int kClubJoinTime = 1, kClubLikeCount = 4, kClubPostCount = 6;
    void GetGameClubJoinTime(StrCallback success, StrCallback fail);
    void GetGameClubLikeCount(StrCallback success, StrCallback fail);
    void GetGameClubPostCount(StrCallback success, StrCallback fail);
    void OpenCustomerServiceConversation(Action success, Action fail);
    void OpenCustomerService(Action success, Action fail);
    bool HasCustomerServiceConversation();
    bool HasCustomerService();
    bool IsSupportShortcut();
    void CreateShortcut(Action success, Action fail);
    bool IsSupportCommonUse();
    void AddCommonUse(Action success, Action fail);
    bool IsEnterFromSidebar();
    bool IsSupportSidebar();
    void NavigateToSidebar(Action success, StrCallback fail);
    void GetRankData(const std::string& rankData, StrCallback success, StrCallback fail);
    static std::vector<RankEntry> ConvertToRankData(const std::vector<RankEntry>& list);
    void UploadUserRankData(double upScore, Action success, StrCallback fail);
    void SetImRankData(const std::string& data, Callback<bool, const std::string&> result);
    void ShowImRankList(const std::string& info, Callback<bool, const std::string&> result);
    void MPush_ReqItems(const std::string& planId, int count, StrCallback success, StrCallback fail);
    void MPush_ClickItem(const std::string& content, StrCallback success, StrCallback fail);
    void VantorApi_User(const std::string& route, const std::string& body, StrCallback response, StrCallback fail);
    bool GetSpecialGameSwitch();
    void GetFeatureWhitelist(StrCallback success, StrCallback fail);
    void GetSubsidyInfo(StrCallback success, StrCallback fail);
    void StartSnapshot(Action success, StrCallback fail);
    void LoadSnapshot(StrCallback success, StrCallback fail);
    void SaveSnapshot(const std::string& data, Action success, StrCallback fail);
    bool IsRequirePushPermission();
    void OpenPush();
    std::string GetPushRewardMessage(const std::string& key);
    std::vector<std::string> GetCrossList(int type, int count);
    void CrossAction(const std::string& action, const std::string& info, const std::string& sceneId);
    std::string GetCrossRewardMessage(const std::string& key);
    bool IsAvailableNewVersion();
    void StartUpdateNewVersion();
    void PlayMiniGameBgm(const std::string& url);
    void StopMiniGameBgm();
    void GetGameJson(const std::string& matchVersion, StrCallback onData);
    void RequestAssetDelivery(const std::string& packName, Callback<const std::string&, const std::string&> result);
    std::string GetAssetPath(const std::string& packName);
    void RemovePack(const std::string& packName);
    void CancelPack(const std::string& packName);
    std::vector<std::string> GetAAAndroidBundleFiles();
    std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);

    // --- pay and gift ---
    void Pay(float price, const std::string& productId, const std::string& productName, const std::string& productDesc);
    void Gift(const std::string& giftCode);
    bool CanGift();

    // --- analytics: every form ends in the implementation's Track ---
    void DotEvent(const std::string& eventName, const std::string& field, const std::string& value, int level = 0);
    void DotEvent(const std::string& eventName, const std::string& field, int value, int level = 0);
    void DotEvent(const std::string& eventName, const std::string& field, float value, int level = 0);
    // A null `value` sends the integer 1.
    void Track(const std::string& eventName, const std::string& field, const eng::Json& value, int level = 0);
    void Track(const std::string& eventName, const KVItems& items, int level = 0);
    void DoEventMultiple(const std::string& eventName, const ObjectList& keyValues);
    void DoEventMultipleWithLevel(const std::string& eventName, int level, const ObjectList& keyValues);
    void DoEventMultiple(const std::string& eventName, const KVItems& items, int level);
    void SetUserProperty(const ObjectList& keyValues);
    void SetUserProperty(const KVItems& items);
    void TrackUserProperty(const KVItems& items);
    void TrackUserProperty(const std::string& property, const eng::Json& value);
    void TrackSpecial(SpecialEventName name, const KVItems& items, int level = 0);
    void UmaTrackEvent(const std::string& eventId);
    void UmaTrackEvent(const std::string& eventId, const ObjectList& keyValues);

    // --- cloud archive: the local server when the channel has none ---
    bool UseLocalHostCloudArchiveServer() const;
    void CloudArchive_Initialize(Action success, StrCallback fail);
    void CloudArchive_GetKeys(Callback<const CloudArchiveGetKeysResult&> success, StrCallback fail);
    void CloudArchive_GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                              StrCallback fail);
    void CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content);
    void CloudArchive_UploadSync();
    static void InvokeOnCloudArchiveSyncBegin() { OnCloudArchiveSyncBeginEvent.Invoke(); }
    static void InvokeOnCloudArchiveSyncEnd() { OnCloudArchiveSyncEndEvent.Invoke(); }

    // --- HTTP and remote data ---
    void HttpGet(const std::string& url, Callback<const HttpGetSuccessResult&> success, StrCallback fail,
                 const HttpHeaders& header = {}, int timeOut = 0);
    void HttpPost(const std::string& url, const std::string& data, Callback<const HttpPostSuccessResult&> success,
                  StrCallback fail, const HttpHeaders& header = {}, int timeOut = 0);
    // The body of GET GetUrl(url) as a JSON object; an empty map on any error.
    void LoadCdnConfig(const std::string& url, Callback<const eng::Json&> complete, int timeOut);
    // The implementation's answer or, after `timeOut` scaled seconds, "" — once.
    void RequestRemoteConfig(StrCallback complete, float timeOut);
    // The facade's own client, made on first need.
    HttpClient& httpClient();

    // --- scheduling and toast ---
    void WaitTo(float seconds, Action callback);
    void StartDelayedCallback(float delay, Action callback);
    int ShowToast(const std::string& text, bool blocksRaycasts, float duration);

    // --- events ---
    static void InvokeIOSPauseEvent(bool paused) { OnIOSPauseGameEvent.Invoke(paused); }

    // The unbound fallbacks, shared with BaseSdk's defaults.
    void fallbackGetIp(StrCallback success, StrCallback fail);
    void fallbackGetArea(Callback<const AreaData&> success, StrCallback fail);

    void onDestroy() override;

private:
    void Init();
    void runDebugModeCheck();
    void buildImplementation();
    eng::Task waitThen(float seconds, Action callback);

    static inline eng::Ref<OrvaneSdk> instance_;
    static std::mutex& creationLock();
    std::unique_ptr<HttpClient> httpClient_;
};

}  // namespace rs
