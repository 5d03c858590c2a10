/*
 * Sorts the running channel into overseas or not and logs the answer. A channel the switch does
 * not name counts as not overseas, and the SDK is asked afresh on each call.
 */
#include "sdk/common_tool.h"

#include "sdk/orvane_sdk.h"
#include "sdk/sdk_log.h"

namespace rs {

bool CommonTool::IsSeaApp(OrvaneSdk& sdk) {
    bool sea = false;
    switch (sdk.Channel()) {
        case AppChannel::Pell:
        case AppChannel::Android_Light: sea = sdk.GetChannelName() == ChannelName::HuaWei_Sea; break;
        case AppChannel::Google:
        case AppChannel::IOSOverseas:
        case AppChannel::RiloGoogle:
        case AppChannel::IOS_Sarn_Sea: sea = true; break;
        default: break;
    }
    SdkLog::Log(sdkFormat("[CommonTool] IsSeaApp flag = {0}", {boolText(sea)}));
    return sea;
}

}  // namespace rs
