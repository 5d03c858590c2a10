/*
 * Answers login, logout and reward requests on the spot by updating the manager's login flag or
 * calling the matching slot, with no host involved.
 */
#include "sdk/pell/pell_sdk_interface_no_ad.h"

#include "sdk/pell/pell_sdk_manager.h"
#include "sdk/sdk_log.h"

namespace rs {

void PellSDKInterfaceNoAd::Login() {
    SdkLog::Log("登录");
    // Set before the slot runs, so a login handler already sees IsLogin as true.
    if (PellSDKManager* m = manager()) m->IsLogin = true;
    invokeIf(slots.loginSuccess, std::string());
}

void PellSDKInterfaceNoAd::Logout() {
    SdkLog::Log("登出");
    if (PellSDKManager* m = manager()) m->IsLogin = false;
    invokeIf(slots.logout);
}

// The manager's reward slot reads "1" as watched, and the answer arrives before ShowReward
// returns.
void PellSDKInterfaceNoAd::ShowReward() { invokeIf(slots.reward, std::string("1")); }

void PellSDKInterfaceNoAd::submitExtraData(const UserExtraData& data) {
    SdkLog::Log("提交游戏中角色数据：" + data.ToJson().dump());
}

}  // namespace rs
