#include "sdk/orvane_sdk.h"

#include <cctype>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/app_config.h"
#include "sdk/common_tool.h"
#include "sdk/demo_sdk.h"
#include "sdk/sdk_bindings.h"
#include "sdk/sdk_log.h"

namespace rs {

OrvaneSdk::OrvaneSdk(const OrvaneSdk& o) : ComponentT(o), platform(o.platform) {}

std::mutex& OrvaneSdk::creationLock() {
    static std::mutex m;
    return m;
}

OrvaneSdk& OrvaneSdk::Instance(eng::World& world, const SdkPlatform& platform) {
    if (OrvaneSdk* s = instance_.get()) return *s;
    std::lock_guard lock(creationLock());
    if (OrvaneSdk* s = instance_.get()) return *s;
    eng::SceneObject& obj = world.create(kObjectName);
    world.dontDestroyOnLoad(obj);
    OrvaneSdk& sdk = obj.addComponent<OrvaneSdk>();
    sdk.platform = platform;
    instance_ = eng::Ref<OrvaneSdk>(&sdk);
    sdk.Init();
    return sdk;
}

void OrvaneSdk::Log(std::string_view text) { SdkLog::Log(text); }
bool OrvaneSdk::LOG_MODE() { return SdkLog::enabled(); }

void OrvaneSdk::Init() {
    if (UseLocalHostCloudArchiveServer()) {
        SdkLog::Always(sdkFormat("[OrvaneSdk] 渠道：{0} 不支持云存档功能改用本地云存档服务器", {appChannelName(Channel())}));
        if (cloudArchiveFactory) localHostCloudArchiveServer = cloudArchiveFactory(world());
        if (localHostCloudArchiveServer) localHostCloudArchiveServer->StartServer(kLocalArchiveSyncSeconds);
    }
    if (serverInfoFactory) serverInfo = serverInfoFactory(*this);
    SdkLog::Always(sdkFormat("[OrvaneSdk] Channel:{0}", {appChannelName(Channel())}));
    runDebugModeCheck();
    buildImplementation();
}

// The marker is honoured only in the app's private data folder: a folder
// other apps can write must not switch on logging of ids and codes.
void OrvaneSdk::runDebugModeCheck() {
    bool on = SdkLog::markerPresent(platform.persistentDataPath);
    if (on) SdkLog::Always("发现orvanesdk_debug.bin or orvanesdk_debug.txt 开启动态调试模式");
    SdkLog::setEnabled(on);
}

void OrvaneSdk::buildImplementation() {
    registerSdkClasses();
    const AppChannel channel = Channel();
    if (const SDKBindingItem* binding = findSdkBinding(channel)) {
        auto pay = SdkClassRegistry::CreateAs<IPayResult>(PAY_RESULT_CLASS_NAME, "IPayResult");
        auto gift = SdkClassRegistry::CreateAs<IGiftResult>(GIFT_RESULT_CLASS_NAME, "IGiftResult");
        sdkListener = std::make_shared<BaskSdkListener>(std::move(pay), std::move(gift));
        SdkLog::Always(sdkFormat("[ORVANE_KILN_TOOL] 构建sdk实例 {0}", {binding->ClassFullName}));
        std::unique_ptr<SdkObject> made = SdkClassRegistry::Create(binding->ClassFullName);
        if (auto* impl = dynamic_cast<BaseSdk*>(made.get())) {
            made.release();
            sdk.reset(impl);
        } else {
            // Mini-game, store and iOS channels name classes this build does not have.
            SdkLog::Error(sdkFormat("[OrvaneSdk] 渠道：{0} 的实现 {1} 不在此版本中 采用默认实现：DemoSdk",
                                    {appChannelName(channel), binding->ClassFullName}));
        }
    } else {
        SdkLog::Error(sdkFormat("未绑定SDK Class Channel:{0} 采用默认实现：DemoSdk", {appChannelName(channel)}));
    }
    if (!sdk) sdk = std::make_unique<DemoSdk>();
    sdk->attach(this);
    sdk->OnCreate(sdkListener);
}

void OrvaneSdk::onDestroy() {
    if (sdk) sdk->attach(nullptr);
}

// --- set-up ---

void OrvaneSdk::InitSdk(Action success, Action fail) {
    if (sdk) sdk->InitSdk(std::move(success), std::move(fail));
}
void OrvaneSdk::Login(Action success, Action fail) {
    if (sdk) sdk->Login(std::move(success), std::move(fail));
}
void OrvaneSdk::LoginGoogle(Callback<const std::string&, const std::string&> success, Action fail) {
    if (sdk) sdk->LoginGoogle(std::move(success), std::move(fail));
}

// --- identity ---

AppChannel OrvaneSdk::Channel() const { return AppConfig::CHANNEL(world().assets()); }

std::string OrvaneSdk::GetVersionCode() const {
    const AppConfigAsset& c = AppConfig::Get(world().assets());
    const SDKBindingItem* b = findSdkBinding(c.CHANNEL);
    std::string type = buildTypeName(c.BUILD_TYPE);
    for (char& ch : type) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    std::string code = c.VERSION + "." + c.BUILD_DATE_TIME + "_" + (b ? b->Abbreviation : "unknown") + "_" + type;
    SdkLog::Always("[SDK调用成功] GetVersionCode result：" + code);
    return code;
}

int OrvaneSdk::GetChannelName() { return sdk ? sdk->GetChannelName() : ChannelName::Unknown; }
bool OrvaneSdk::IsSeaApp() { return sdk ? sdk->IsSeaApp() : CommonTool::IsSeaApp(*this); }

// --- rewarded video ---

void OrvaneSdk::ShowVideo(const std::string& sceneName, Action success, Action fail) {
    videoSuccess = success;
    videoFail = fail;
    if (sdk) sdk->ShowVideo(sceneName, std::move(success), std::move(fail));
}

bool OrvaneSdk::HasVideo() {
    SdkLog::Always("[SDK调用成功] HasVideo 已过时 请改用 GetVideoFlag");
    return GetVideoFlag();
}
bool OrvaneSdk::GetVideoFlag() { return sdk && sdk->HasVideo(); }
bool OrvaneSdk::IsClickTriggerVideo() { return sdk && sdk->IsClickTriggerVideo(); }

void OrvaneSdk::OnRewardVideoCallBack(bool success) {
    if (success) InvokeVideoSuccess();
    else InvokeVideoFail();
}

void OrvaneSdk::InvokeVideoSuccess() {
    invokeIf(videoSuccess);
    OnVideoRewardSuccessEvent.Invoke();
}
void OrvaneSdk::InvokeVideoFail() { invokeIf(videoFail); }

void OrvaneSdk::ShowRewardInters(const std::string& sceneName, Action success, Action fail) {
    if (sdk) sdk->ShowRewardInters(sceneName, std::move(success), std::move(fail));
}
bool OrvaneSdk::GetRewardIntersFlag() { return sdk && sdk->HasRewardInters(); }
bool OrvaneSdk::HasRewardInters() { return sdk && sdk->HasRewardInters(); }

// --- interstitial ---

bool OrvaneSdk::HasInters() {
    SdkLog::Always("[SDK调用成功] HasInters 已过时 请改用 GetIntersFlag");
    return GetIntersFlag();
}
bool OrvaneSdk::GetIntersFlag() { return sdk && sdk->HasInters(); }

void OrvaneSdk::ShowInters(const std::string& sceneName, Action onClose) {
    intersClose = onClose;
    interOnShow = nullptr;
    if (sdk) sdk->ShowInters(sceneName, std::move(onClose));
}

void OrvaneSdk::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    interOnShow = onShow;
    intersClose = onClose;
    if (sdk) sdk->ShowInterstitial(sceneName, std::move(onShow), std::move(onClose));
}

void OrvaneSdk::OnExtraCallBack(int code, const std::string&) {
    if (code == kExtraIntersOnClose) invokeIf(intersClose);
}

// --- banner and other placements ---

void OrvaneSdk::ShowBanner(BannerType type) {
    if (sdk) sdk->ShowBanner(type);
}
void OrvaneSdk::HideBanner() {
    if (sdk) sdk->HideBanner();
}
void OrvaneSdk::PhoneVibrate(int type) {
    if (sdk) sdk->PhoneVibrate(type);
}
bool OrvaneSdk::GetNativeFlag() { return sdk && sdk->HasNative(); }
void OrvaneSdk::ShowNativeAd(const std::string& sceneName) {
    if (sdk) sdk->ShowNativeAd(sceneName);
}
void OrvaneSdk::HideNative() {
    if (sdk) sdk->HideNative();
}
bool OrvaneSdk::HasBigNative() {
    SdkLog::Always("[SDK调用成功] HasBigNative 已过时,请改用GetBigNativeFlag");
    return GetBigNativeFlag();
}
bool OrvaneSdk::GetBigNativeFlag() { return sdk && sdk->HasBigNative(); }
void OrvaneSdk::ShowBigNative(const std::string& sceneName) {
    if (sdk) sdk->ShowBigNative(sceneName);
}
void OrvaneSdk::HideBigNative() {
    if (sdk) sdk->HideBigNative();
}
void OrvaneSdk::ShowFloatIconAd(float x, float y) {
    if (sdk) sdk->ShowFloatIconAd(x, y);
}
void OrvaneSdk::HideFloatIcon() {
    if (sdk) sdk->HideFloatIcon();
}
void OrvaneSdk::ShowCustomAd(int type, float x, float y) {
    if (sdk) sdk->ShowCustomAd(type, x, y);
}
void OrvaneSdk::HideCustomAd(int type) {
    if (sdk) sdk->HideCustomAd(type);
}
void OrvaneSdk::ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
    if (sdk) sdk->ShowCustomAdPos(sceneId, pivotX, pivotY, x, y);
}

void OrvaneSdk::ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y) {
    const int p = int(pivot);
    if (p < 0 || p > kMaxPivot) throw std::invalid_argument(sdkFormat("未处理的类型:{0}", {std::to_string(p)}));
    static constexpr float kFractions[3] = {0.0f, 0.5f, 1.0f};
    ShowCustomAdPos(sceneId, kFractions[p % 3], kFractions[p / 3], x, y);
}

void OrvaneSdk::HideCustomAdPos(const std::string& sceneId) {
    if (sdk) sdk->HideCustomAdPos(sceneId);
}
bool OrvaneSdk::GetTemplateAdFlag() { return sdk && sdk->GetTemplateAdFlag(); }
void OrvaneSdk::ShowTemplateAd(const std::string& sceneName) {
    if (sdk) sdk->ShowTemplateAd(sceneName);
}
void OrvaneSdk::HideTemplateAd() {
    if (sdk) sdk->HideTemplateAd();
}
bool OrvaneSdk::GetNativeIconFlag() { return sdk && sdk->GetNativeIconFlag(); }
void OrvaneSdk::ShowNativeIcon(const std::string& sceneName, float x, float y) {
    if (sdk) sdk->ShowNativeIcon(sceneName, x, y);
}
void OrvaneSdk::HideNativeIcon() {
    if (sdk) sdk->HideNativeIcon();
}
bool OrvaneSdk::GetNativeIcon2Flag() { return sdk && sdk->GetNativeIcon2Flag(); }
void OrvaneSdk::ShowNativeIcon2(const std::string& sceneName, float x, float y) {
    if (sdk) sdk->ShowNativeIcon2(sceneName, x, y);
}
void OrvaneSdk::HideNativeIcon2() {
    if (sdk) sdk->HideNativeIcon2();
}
bool OrvaneSdk::GetBlockFlag() { return sdk && sdk->GetBlockFlag(); }
void OrvaneSdk::ShowBlock(const std::string& sceneName) {
    if (sdk) sdk->ShowBlock(sceneName);
}
void OrvaneSdk::HideBlock() {
    if (sdk) sdk->HideBlock();
}
bool OrvaneSdk::GetNavigateBoxBannerFlag() { return sdk && sdk->GetNavigateBoxBannerFlag(); }
void OrvaneSdk::ShowNavigateBoxBanner(const std::string& sceneName) {
    if (sdk) sdk->ShowNavigateBoxBanner(sceneName);
}
void OrvaneSdk::HideNavigateBoxBanner() {
    if (sdk) sdk->HideNavigateBoxBanner();
}
bool OrvaneSdk::GetPatchAdFlag() { return sdk && sdk->GetPatchAdFlag(); }
void OrvaneSdk::ShowPatchAd(const std::string& sceneName, PatchAdType type, float x, float y, float width,
                            float height) {
    if (sdk) sdk->ShowPatchAd(sceneName, type, x, y, width, height);
}
void OrvaneSdk::HidePatchAd() {
    if (sdk) sdk->HidePatchAd();
}
void OrvaneSdk::SetADLoadingState(bool isOn) {
    if (sdk) sdk->SetADLoadingState(isOn);
}

// --- exit and store pages ---

bool OrvaneSdk::HasExit() { return sdk && sdk->HasExit(); }
void OrvaneSdk::Exit() {
    if (sdk) sdk->Exit();
}
bool OrvaneSdk::IsSupportExitRetention() { return sdk && sdk->IsSupportExitRetention(); }
void OrvaneSdk::PopUpExitRetention() {
    if (sdk) sdk->PopUpExitRetention();
}
bool OrvaneSdk::HasGameCounsel() { return sdk && sdk->HasGameCounsel(); }
void OrvaneSdk::OpenReview() {
    if (sdk) sdk->OpenReview();
}
void OrvaneSdk::OpenNativeReview() {
    if (sdk) sdk->OpenNativeReview();
}
void OrvaneSdk::OpenStore(const std::string& pkm) {
    if (sdk) sdk->OpenStore(pkm);
}
bool OrvaneSdk::HasMoreGame() { return sdk && sdk->HasMoreGame(); }
void OrvaneSdk::OpenMoreGame() {
    if (sdk) sdk->OpenMoreGame();
}

// --- device and network facts ---

std::string OrvaneSdk::GetNetWorkCountryIso() { return sdk ? sdk->GetNetWorkCountryIso() : std::string(); }
DeviceType OrvaneSdk::GetDeviceType() { return sdk ? sdk->GetDeviceType() : DeviceType::UnKnown; }
NetworkType OrvaneSdk::GetNetworkType() { return sdk ? sdk->GetNetworkType() : NetworkType::UnKnown; }

namespace {
std::string orDevice(std::string id, const SdkPlatform& p) { return id.empty() ? p.deviceUniqueId : id; }
}  // namespace

std::string OrvaneSdk::GetSDKUserID() { return orDevice(sdk ? sdk->GetSDKUserID() : "", platform); }
std::string OrvaneSdk::GetSdkUID() { return orDevice(sdk ? sdk->GetSdkUID() : "", platform); }
std::string OrvaneSdk::GetDeviceUniqueID() { return orDevice(sdk ? sdk->GetDeviceUniqueID() : "", platform); }

eng::Vec2 OrvaneSdk::GetMiniGameScreenSize() { return sdk ? sdk->GetMiniGameScreenSize() : eng::Vec2{}; }
DeviceInfo OrvaneSdk::GetDeviceInfo() { return sdk ? sdk->GetDeviceInfo() : DeviceInfo{platform.deviceUniqueId}; }
eng::Rect OrvaneSdk::GetSafeArea() { return sdk ? sdk->GetSafeArea() : platform.safeArea; }
bool OrvaneSdk::IsEURegion() { return sdk && sdk->IsEURegion(); }
void OrvaneSdk::ShowPrivacy() {
    if (sdk) sdk->ShowPrivacy();
}
bool OrvaneSdk::IsSupportPrivacyBtn() { return sdk && sdk->IsSupportPrivacyBtn(); }
void OrvaneSdk::OpenWifiSettings() {
    if (sdk) sdk->OpenWifiSettings();
}
void OrvaneSdk::OpenPhoneSettings() {
    if (sdk) sdk->OpenPhoneSettings();
}

// --- pay and gift ---

void OrvaneSdk::Pay(float price, const std::string& productId, const std::string& productName,
                    const std::string& productDesc) {
    if (sdk) sdk->Pay(price, productId, productName, productDesc);
}
void OrvaneSdk::Gift(const std::string& giftCode) {
    if (sdk) sdk->Gift(giftCode);
}
bool OrvaneSdk::CanGift() { return sdk && sdk->CanGift(); }

}  // namespace rs
