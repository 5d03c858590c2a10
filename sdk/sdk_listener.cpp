/*
 * Supplies the pay listener's log line and the shared result handlers for ads. Each accessor keeps
 * its own function-local static, built on first use, so repeated calls for one ad kind reach the
 * same handler and its state.
 */
#include "sdk/sdk_listener.h"

#include "sdk/ad_result_handler.h"
#include "sdk/sdk_log.h"

namespace rs {

void OrvaneSdkPayResult::OnPayResult(bool success, const std::string& product, const std::string&, int,
                                     const std::string&) {
    // Goes through Always, so it is written without the prefix even when debug mode is off.
    if (success) SdkLog::Always("支付成功：" + product);
}

ADResultHandler& OrvaneADListener::BannerHandler() {
    static ADResultHandler h("BannerHandler");
    return h;
}
ADResultHandler& OrvaneADListener::VideoHandler() {
    static ADResultHandler h("VideoHandler");
    return h;
}
ADResultHandler& OrvaneADListener::InterHandler() {
    static ADResultHandler h("InterHandler");
    return h;
}
ADResultHandler& OrvaneADListener::BigNativeHandler() {
    static ADResultHandler h("BigNativeHandler");
    return h;
}
ADResultHandler& OrvaneADListener::FloatIconHandler() {
    static ADResultHandler h("FloatIconHandler");
    return h;
}

}  // namespace rs
