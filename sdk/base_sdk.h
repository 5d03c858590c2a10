/*
 * Declares the abstract base through which one facade talks to whichever channel is bound. Setup
 * runs from attach, which gives the channel its facade, to OnCreate with a listener, which stores
 * that listener and then enters the channel's own OnCreate hook. After that, calls arrive through
 * virtual dispatch. Immediate answers come back as return values, while later ones travel through
 * the callbacks passed with the call. The state held here is the listener, the back pointer to the
 * facade and a private HTTP client.
 */
#pragma once
// The base of every channel implementation. Each operation, in the order of
// the implementation interface, has a default that writes one debug line
// ("[BaseSdk] <operation> <phrase> <arguments>") and then gives a harmless
// answer: false, nothing, the failure callback, or an empty value. A channel
// overrides what it supports and degrades everywhere else.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "sdk/net/http_client.h"
#include "sdk/sdk_bindings.h"
#include "sdk/sdk_listener.h"
#include "sdk/sdk_types.h"

namespace eng {
// Used here only as a pointer, so a forward declaration is enough. Code that dereferences the
// result of world() must include the full definition itself.
class World;
}

namespace rs {

// Named only through pointers in this header. A channel that calls methods on facade() has to
// include the facade's own header.
class OrvaneSdk;
using StrCallback = Callback<const std::string&>;

// Abstract, because OnCreate() and InitSdk have no default here, and not copyable, because it
// holds a unique_ptr. Several operations are overloaded, and in C++ overriding one overload in a
// channel hides the others of that name when called through the channel type. Call through
// BaseSdk, or add a using-declaration such as "using BaseSdk::DotEvent;" to the channel.
class BaseSdk : public SdkObject {
public:
    BaseSdk() = default;
    // The override compiles only because SdkObject's destructor is virtual, so deleting a channel
    // through a base pointer also runs the channel's own destructor.
    ~BaseSdk() override;

    // Stores the listener, then runs the channel's own OnCreate.
    void OnCreate(std::shared_ptr<BaskSdkListener> listener) {
        // Must come before the hook, so that a channel can already use SdkListener inside its
        // OnCreate(). The parameter is taken by value and moved, which leaves the caller's own
        // shared_ptr intact. Calling this again replaces the listener and runs the hook a second
        // time.
        SdkListener = std::move(listener);
        // Resolves to the virtual overload without parameters, so the channel's version runs. This
        // is why the call belongs here and not in the BaseSdk constructor, where the derived
        // override would not yet be reachable.
        OnCreate();
    }
    // The facade that bound this implementation (set before OnCreate).
    void attach(OrvaneSdk* facade) { facade_ = facade; }
    // Null until attach has been called, so a channel constructor cannot rely on it.
    OrvaneSdk* facade() const { return facade_; }
    eng::World* world() const;

    // Shared ownership: the listener stays alive at least as long as this object holds it. Empty
    // until OnCreate(listener) runs, and also afterwards if a null listener was passed.
    std::shared_ptr<BaskSdkListener> SdkListener;

    // --- slot order of the implementation interface ---
    virtual void OnCreate() = 0;
    // Has no default, so a concrete channel must define it and decide which of the two callbacks
    // to run.
    virtual void InitSdk(Action success, Action fail) = 0;
    virtual void LoginGoogle(Callback<const std::string&, const std::string&> success, Action fail);
    // Both callbacks have the same type, so swapping them compiles silently. The order is success,
    // then fail, and the failure carries no reason.
    virtual void Login(Action success, Action fail);
    // Strings come in by reference and callbacks by value. A channel that finishes after returning
    // may keep the callbacks, but must copy sceneName, since the reference may be gone by then.
    virtual void ShowVideo(const std::string& sceneName, Action success, Action fail);
    // Independent of ShowVideo: a channel that overrides only ShowVideo still answers this query
    // from the base. Override such pairs together.
    virtual bool HasVideo();
    virtual bool IsClickTriggerVideo();
    virtual bool HasInters();
    virtual void ShowInters(const std::string& sceneName, Action onClose);
    // Differs from ShowInters by also reporting the moment of showing. Neither signature has a
    // failure callback.
    virtual void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose);
    virtual void ShowBanner(BannerType type);
    virtual void HideBanner();
    virtual bool HasBigNative();
    virtual void HideBigNative();
    virtual void ShowBigNative(const std::string& sceneName);
    virtual bool HasNative();
    virtual void ShowNativeAd(const std::string& sceneName);
    virtual void HideNative();
    virtual void ShowFloatIconAd(float x, float y);
    virtual void HideFloatIcon();
    virtual void ShowCustomAd(int type, float x, float y);
    // Matched to ShowCustomAd by type alone. Two ads shown with the same type but different
    // positions cannot be told apart here.
    virtual void HideCustomAd(int type);
    // Four adjacent floats: the pivot pair comes first, then the position pair. The compiler
    // cannot catch a swap. HideCustomAdPos needs the same sceneId.
    virtual void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y);
    virtual void HideCustomAdPos(const std::string& sceneId);
    virtual bool GetTemplateAdFlag();
    virtual void ShowTemplateAd(const std::string& sceneName);
    virtual void HideTemplateAd();
    virtual bool GetNativeIconFlag();
    virtual void ShowNativeIcon(const std::string& sceneName, float x, float y);
    virtual void HideNativeIcon();
    virtual bool GetNativeIcon2Flag();
    // A separate set of operations from ShowNativeIcon. The hide calls take no identifier, so this
    // is what lets a second icon be hidden without touching the first.
    virtual void ShowNativeIcon2(const std::string& sceneName, float x, float y);
    virtual void HideNativeIcon2();
    virtual bool GetBlockFlag();
    virtual void ShowBlock(const std::string& sceneName);
    virtual void HideBlock();
    virtual bool GetNavigateBoxBannerFlag();
    virtual void ShowNavigateBoxBanner(const std::string& sceneName);
    virtual void HideNavigateBoxBanner();
    virtual bool GetPatchAdFlag();
    // Position and size as fractions (0..1) of the screen.
    virtual void ShowPatchAd(const std::string& sceneName, PatchAdType type, float x, float y, float width,
                             float height);
    virtual void HidePatchAd();
    virtual void SetADLoadingState(bool isOn);
    virtual bool IsSupportExitRetention();
    virtual void PopUpExitRetention();
    virtual bool HasExit();
    virtual void Exit();
    // Returns a number and not text, despite its name.
    virtual int GetChannelName();
    virtual bool HasGameCounsel();
    virtual void OpenReview();
    virtual void OpenNativeReview();
    virtual void OpenStore(const std::string& pkm);
    virtual std::string GetNetWorkCountryIso();
    virtual DeviceType GetDeviceType();
    virtual NetworkType GetNetworkType();
    virtual std::string GetSDKUserID();
    virtual std::string GetSdkUID();
    virtual std::string GetDeviceUniqueID();
    virtual eng::Vec2 GetMiniGameScreenSize();
    virtual bool CanRecord();
    virtual bool StartRecord();
    virtual bool StopRecord();
    virtual float GetRecordDuration();
    virtual bool CanShareRecord();
    // Cancelling has its own callback, distinct from fail, which receives a string.
    virtual void ShareRecord(Action success, StrCallback fail, Action cancel, const std::string& title,
                             const std::vector<std::string>& topics);
    virtual void ClearRecord();
    virtual void OpenCustomerServiceConversation(Action success, Action fail);
    virtual bool HasCustomerServiceConversation();
    virtual void OpenCustomerService(Action success, Action fail);
    virtual bool HasCustomerService();
    virtual bool IsSupportShortcut();
    virtual void CreateShortcut(Action success, Action fail);
    virtual bool IsSupportCommonUse();
    virtual void AddCommonUse(Action success, Action fail);
    virtual void Pay(float price, const std::string& productId, const std::string& productName,
                     const std::string& productDesc);
    virtual void Gift(const std::string& giftCode);
    virtual bool CanGift();
    // The value's type picks the overload. A literal 0.5 is a double and is ambiguous between int
    // and float, so write 0.5f; a bool goes to the int version.
    virtual void DotEvent(const std::string& eventName, const std::string& field, const std::string& value, int level);
    virtual void DotEvent(const std::string& eventName, const std::string& field, int value, int level);
    virtual void DotEvent(const std::string& eventName, const std::string& field, float value, int level);
    virtual void DoEventMultipleWithLevel(const std::string& eventName, int level, const ObjectList& keyValues);
    virtual void DoEventMultiple(const std::string& eventName, const ObjectList& keyValues);
    virtual void DoEventMultiple(const std::string& eventName, const KVItems& items, int level);
    virtual void SetUserProperty(const ObjectList& keyValues);
    virtual void SetUserProperty(const KVItems& items);
    virtual void TrackUserProperty(const KVItems& items);
    virtual void Track(const std::string& eventName, const KVItems& items, int level);
    virtual void TrackSpecial(SpecialEventName name, const KVItems& items, int level);
    virtual void Share(const eng::Json& dictionary, Action success, Callback<int, const std::string&> fail);
    virtual void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                          Callback<bool> result);
    virtual void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId);
    // The callback takes a bool despite being named success, so being called does not by itself
    // mean the share worked. Check the value.
    virtual void ShareAppWithQuery(const std::string& title, const std::string& imageUrl,
                                   const std::string& imageUrlId, const std::string& query, Callback<bool> success);
    virtual void ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                  const std::string& taskId, const std::string& ext, Callback<bool> success);
    // The two game-club operations of one mini-game platform.
    virtual GameClubButton CreateGameClubButton(float left, float top, float width, float height,
                                                const std::string& imageUrl);
    virtual void GetGameClubData(const std::vector<std::pair<int, std::string>>& dataTypes, StrCallback success,
                                 StrCallback fail);
    virtual void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext,
                                 Action success, StrCallback fail);
    virtual void GetShareTaskDetail(const std::string& taskId, StrCallback success, StrCallback fail);
    virtual void GetRankData(const std::string& rankData, StrCallback success, StrCallback fail);
    // A double holds whole numbers exactly only up to 2^53: a score of 9007199254740993 would
    // arrive as 9007199254740992.
    virtual void UploadUserRankData(double upScore, Action success, StrCallback fail);
    // The time limit is a float here but an int in HttpPost and HttpGet, where passing 2.5 is cut
    // to 2.
    virtual void RequestRemoteConfig(StrCallback complete, float timeOut);
    virtual void PlayMiniGameBgm(const std::string& url);
    virtual void StopMiniGameBgm();
    virtual void UmaTrackEvent(const std::string& eventId);
    virtual void UmaTrackEvent(const std::string& eventId, const ObjectList& keyValues);
    virtual void HttpPost(const std::string& url, const std::string& data, Callback<const HttpPostSuccessResult&> success,
                          StrCallback fail, const HttpHeaders& header, int timeOut);
    virtual void HttpGet(const std::string& url, Callback<const HttpGetSuccessResult&> success, StrCallback fail,
                         const HttpHeaders& header, int timeOut);
    virtual int ShowToast(const std::string& text, bool blocksRaycasts, float duration);
    virtual void CloudArchive_Initialize(Action success, StrCallback fail);
    virtual void CloudArchive_GetKeys(Callback<const CloudArchiveGetKeysResult&> success, StrCallback fail);
    virtual void CloudArchive_GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                                      StrCallback fail);
    // Has no callback and returns nothing, so the caller learns no outcome from this call. The
    // same holds for CloudArchive_UploadSync.
    virtual void CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content);
    virtual void CloudArchive_UploadSync();
    virtual bool IsSeaApp();
    virtual void GetNTP(Callback<int64_t> success, StrCallback fail);
    virtual void GetIp(StrCallback success, StrCallback fail);
    virtual void GetArea(Callback<const AreaData&> success, StrCallback fail);
    virtual bool HasMoreGame();
    virtual void OpenMoreGame();
    virtual void MPush_ReqItems(const std::string& planId, int count, StrCallback success, StrCallback fail);
    virtual void MPush_ClickItem(const std::string& content, StrCallback success, StrCallback fail);
    virtual void VantorApi_User(const std::string& route, const std::string& body, StrCallback response,
                                StrCallback fail);
    virtual bool GetSpecialGameSwitch();
    virtual bool IsEnterFromSidebar();
    virtual bool IsSupportSidebar();
    virtual void NavigateToSidebar(Action success, StrCallback fail);
    virtual bool CanShareVideoToRank();
    virtual void ShareVideoToRank(const std::string& title, const std::string& desc, const std::string& tag,
                                  const std::vector<std::string>& topics, Action success, StrCallback fail,
                                  Action cancel);
    virtual void RequestVideoLikeRank(const std::string& tag, StrCallback success, StrCallback fail, int numOfTop,
                                      int rankType, bool showToast);
    virtual void RequestVideoTimeRank(const std::string& tag, StrCallback success, StrCallback fail, int numOfTop,
                                      bool showToast);
    virtual void NavigateToVideoView(const std::string& videoId, Action success, StrCallback fail, Action complete);
    virtual std::vector<std::string> GetAAAndroidBundleFiles();
    virtual std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);
    virtual void ShowPrivacy();
    virtual bool IsEURegion();
    virtual void GetGameJson(const std::string& matchVersion, StrCallback onData);
    virtual bool IsSupportPrivacyBtn();
    virtual void OpenWifiSettings();
    virtual void OpenPhoneSettings();
    virtual void PhoneVibrate(int type);
    virtual void GetFeatureWhitelist(StrCallback success, StrCallback fail);
    virtual void SetImRankData(const std::string& data, Callback<bool, const std::string&> result);
    virtual void ShowImRankList(const std::string& info, Callback<bool, const std::string&> result);
    // One callback with two strings serves the whole request; there is no separate failure
    // callback.
    virtual void RequestAssetDelivery(const std::string& packName, Callback<const std::string&, const std::string&> result);
    virtual std::string GetAssetPath(const std::string& packName);
    virtual void RemovePack(const std::string& packName);
    virtual void CancelPack(const std::string& packName);
    virtual DeviceInfo GetDeviceInfo();
    virtual void GetSubsidyInfo(StrCallback success, StrCallback fail);
    virtual eng::Rect GetSafeArea();
    virtual void ShowRewardInters(const std::string& sceneName, Action success, Action fail);
    virtual bool HasRewardInters();
    virtual void StartSnapshot(Action success, StrCallback fail);
    virtual void LoadSnapshot(StrCallback success, StrCallback fail);
    virtual void SaveSnapshot(const std::string& data, Action success, StrCallback fail);
    virtual bool IsRequirePushPermission();
    virtual void OpenPush();
    virtual std::string GetPushRewardMessage(const std::string& key);
    // Both parameters are int, so a swapped type and count still compile.
    virtual std::vector<std::string> GetCrossList(int type, int count);
    virtual void CrossAction(const std::string& action, const std::string& info, const std::string& sceneId);
    virtual std::string GetCrossRewardMessage(const std::string& key);
    virtual bool IsAvailableNewVersion();
    virtual void StartUpdateNewVersion();

protected:
    // This implementation's own HTTP client, made on first need.
    HttpClient& httpClient();

private:
    // Not owned: this class never deletes it, so the facade must outlive any use of the pointer.
    OrvaneSdk* facade_ = nullptr;
    // Empty until the client is first needed, and owned by this object alone. On destruction the
    // channel's own members go first, so the client still exists for a moment after they are gone.
    // References obtained from httpClient() must not be kept beyond this object's life.
    std::unique_ptr<HttpClient> httpClient_;
};

}  // namespace rs
