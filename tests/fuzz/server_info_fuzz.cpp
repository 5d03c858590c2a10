// Server-info answers come from whatever the configured addresses return:
// every reader must accept or refuse any bytes with a reason, and what it
// accepts must be consistent (milliseconds within the second read, an
// address that is an address).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sdk/net/server_info.h"

namespace {

void check(const rs::ServerInfo& info) {
    if (!info.clientIp.empty() && !rs::isIpAddress(info.clientIp)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;

    rs::ServerInfoRead old = rs::readOldServerInfo(text);
    if (old.info) {
        check(*old.info);
        int64_t extra = old.info->serverTimeMillis - old.info->serverTimeSeconds * 1000;
        if (extra < 0 || extra > 999) std::abort();
    } else if (old.error.empty()) {
        std::abort();
    }

    rs::AppServerInfoResult app;
    if (rs::readAppServerInfoResult(text, app, error)) {
        if (app.data) check(*app.data);
    } else if (error.empty()) {
        std::abort();
    }
    rs::MiniServerInfoResult mini;
    error.clear();
    if (rs::readMiniServerInfoResult(text, mini, error)) {
        if (mini.data) check(*mini.data);
    } else if (error.empty()) {
        std::abort();
    }

    rs::ServerInfoRead date = rs::readServerInfoFromDate({{"Date", std::string(text)}});
    if (!date.info && date.error.empty()) std::abort();
    return 0;
}
