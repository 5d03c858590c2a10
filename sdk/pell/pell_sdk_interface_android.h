/*
 * Translates the SDK operations into calls on a host activity, mostly inline. Operations without
 * arguments send an empty payload, structured ones send JSON, and single strings pass through
 * unchanged. A command returns nothing about its outcome, so a caller that needs the answer must
 * fill the matching slot before it calls, as the manager's show methods do.
 */
#pragma once
// The interface that speaks the native protocol: each operation is a
// numbered command with a text payload to the host's current activity, each
// flag a query by method name. Results come back as messages through
// PellSDKCallback into the slots. Without a host every command is dropped
// (and logged) and every flag is false.
#include "sdk/pell/pell_host_activity.h"
#include "sdk/pell/pell_sdk_interface.h"

namespace rs {

class PellSDKInterfaceAndroid : public PellSDKInterface {
public:
    explicit PellSDKInterfaceAndroid(PellSDKManager* manager);
    const char* kind() const override { return "android"; }

    void Login() override { send(PellCommand::Login, ""); }
    void Logout() override { send(PellCommand::onLogout, ""); }
    void switchAccount() override { send(PellCommand::switchAccount, ""); }
    // ToJson writes the fields as they stand, so FillDefaults must have run before: otherwise an
    // unset vip goes out as an empty string instead of "0".
    void submitExtraData(const UserExtraData& data) override { send(PellCommand::submitExtraData, data.ToJson().dump()); }
    void Exit() override { send(PellCommand::Exit, ""); }
    void Pay(const PayParams& params) override { send(PellCommand::Pay, params.ToJson().dump()); }
    // The order id is the whole payload, as bare text and not wrapped in JSON.
    void SetPropDeliveredComplete(const std::string& orderId) override { send(PellCommand::payOK, orderId); }
    void Gift(const std::string& msg) override { send(PellCommand::Gift, msg); }
    void ShowSplash() override { send(PellCommand::ShowSplash, ""); }
    void ShowBanner(const std::string& msg) override { send(PellCommand::BannerAD, msg); }
    void HideBanner() override { send(PellCommand::HideBanner, ""); }
    // Flags are asked of the host on each call and not cached, so two reads in a row may differ.
    // The manager's show methods read the flag once and act on that value.
    bool getIntersFlag() override { return query("getIntersFlag"); }
    void ShowInters() override { send(PellCommand::ShowInterVideo, ""); }
    bool getVideoFlag() override { return query("getVideoFlag"); }
    void ShowReward() override { send(PellCommand::ShowRewardedVideo, ""); }
    bool getHiddenVideoFlag() override { return query("getHiddenVideoFlag"); }
    void ShowHiddenVideo() override { send(PellCommand::showHiddenVideo, ""); }
    bool getBigNativeFlag() override { return query("getBigNativeFlag"); }
    void showBigNative() override { send(PellCommand::showBigNative, ""); }
    void hideBigNative() override { send(PellCommand::hideBigNative, ""); }
    bool getFloatIconFlag() override { return query("getFloatIconFlag"); }
    void ShowFloatIcon(float posx, float posy) override { send(PellCommand::ShowFloatIcon, position(posx, posy)); }
    void HideFloatIcon() override { send(PellCommand::HideFloatIcon, ""); }
    bool getNativeLucencyFlag() override { return query("getNativeLucencyFlag"); }
    void ShowNativeLucency(float posx, float posy) override {
        send(PellCommand::ShowNativeLucency, position(posx, posy));
    }
    void HideNativeLucency() override { send(PellCommand::HideNativeLucency, ""); }
    void CentermutualPush(const std::string& valueType) override { send(PellCommand::SelectmutualPush, valueType); }
    void CrossPushAction(const std::string& type) override { send(PellCommand::SelectCrossPush, type); }
    // One payload string has to carry both parts: version "3" and data "a_b" become "3_a_b".
    // Nothing is escaped, so the first underscore marks the split as long as the version has none.
    void setGameArchive(const std::string& version, const std::string& data) override {
        send(PellCommand::setGameArchive, version + "_" + data);
    }
    void getGameArchive(const std::string& version) override { send(PellCommand::getGameArchive, version); }
    void ClearGameArchive(const std::string& version) override { send(PellCommand::ClearGameArchive, version); }
    void UmCustomEvent(const std::string& eventId, const std::string& eventData) override;
    void UmRegisterEvent(const std::string& eventName) override { send(PellCommand::UmRegisterEvent, eventName); }
    void setUserProperty(const std::string& param) override { send(PellCommand::setUserProperty, param); }
    void showProtocol() override { send(PellCommand::showProtocol, ""); }
    void showUserAgreement() override { send(PellCommand::showUserAgreement, ""); }
    void getGameObbRes(const std::string& version) override { send(PellCommand::getGameObbRes, version); }
    void getBlockedWords(const std::string& words) override { send(PellCommand::getBlockedWords, words); }
    // Gives 0 without a host, which a caller cannot tell from a host that answers 0.
    int requestChannelValue() override;
    bool isSingleGame() override { return query("isSingleGame"); }
    bool getCustomSwitch() override { return query("getCustomSwitch"); }
    void Openforum() override { send(PellCommand::OpenMoment, ""); }
    int64_t getNewTime() override;
    void OpenMoreGame() override { send(PellCommand::OpenMoreGame, ""); }
    bool isSupportExit() override { return query("isSupportExit"); }
    // The duration goes out as decimal text, 50 as "50", with no range check on the way.
    void setVibrator(int vibratorTime) override { send(PellCommand::setVibrator, std::to_string(vibratorTime)); }

    // Null when there was no current activity at construction.
    PellHostActivity* activity() const { return activity_; }

private:
    void send(int code, const std::string& payload);
    // False means either that the host said no or that there is no host; callers treat both as not
    // available.
    bool query(const char* method);
    // Packs both coordinates into one JSON text, because a command carries a single payload
    // string.
    static std::string position(float x, float y);

    // Not deleted here, so the activity must outlive the interface's use of it. An interface made
    // before a host exists stays without one, since nothing looks the activity up again.
    PellHostActivity* activity_;  // obtained once, when the interface is made
};

}  // namespace rs
