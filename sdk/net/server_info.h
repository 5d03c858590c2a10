#pragma once
// What the server-info addresses answer, read into ServerInfo. Every reader
// refuses what it cannot read with a reason, so a broken or hostile answer
// only makes its address fail and the next one is asked.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rs {

struct ServerInfo {
    std::string clientIp;
    int64_t serverTimeMillis = 0;
    int64_t serverTimeSeconds = 0;
    bool operator==(const ServerInfo&) const = default;
};

// The user server's envelope.
struct AppServerInfoResult {
    int code = 0;
    std::string msg, detail;
    std::optional<ServerInfo> data;
};
// The mini-game SDK's envelope.
struct MiniServerInfoResult {
    bool succeed = false;
    int code = 0;
    std::string codeMsg;
    std::optional<ServerInfo> data;
};

// The JSON envelopes: false with a reason for text that is not a JSON object
// or a member of the wrong type; missing members keep their defaults; a null
// or missing "data" leaves `data` empty. Times may be integers or decimals
// (truncated); a non-empty "clientIp" must be an IPv4 or IPv6 address.
bool readAppServerInfoResult(std::string_view body, AppServerInfoResult& out, std::string& error);
bool readMiniServerInfoResult(std::string_view body, MiniServerInfoResult& out, std::string& error);

struct ServerInfoRead {
    std::optional<ServerInfo> info;  // empty: `error` says why
    std::string error;
};

// The old endpoint's plain text "<ip>|<seconds>": the seconds decimal with
// '.' whatever the locale, possibly with a fraction ("1.2.3.4|1700000000.75"),
// white space around either part allowed, the address possibly empty.
ServerInfoRead readOldServerInfo(std::string_view body);

// The time from a "Date" response header (names canonical, as
// HttpTransferReply gives them); no client address.
ServerInfoRead readServerInfoFromDate(const std::map<std::string, std::string>& headers);

// IPv4 dotted quad or IPv6 text.
bool isIpAddress(std::string_view text);

}  // namespace rs
