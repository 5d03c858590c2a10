#pragma once
// Server time and the client's public address, asked of a list of servers
// in turn: the first that answers in its known format gives the result, a
// server that fails (no answer, an error status, an answer that does not
// read) hands over to the next, and only when the list is exhausted does the
// caller hear the last reason.
//
// Overseas builds cannot reach the publisher's servers, so they read the
// time from the "Date" header of large public sites instead (and learn no
// address). The addresses are deployment settings (ServerAddresses); the
// paths and answer formats are fixed here.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/net/http_client.h"
#include "sdk/net/server_info.h"

namespace rs {

struct ServerAddresses {
    // Overseas: root pages whose "Date" header gives the time, in order.
    std::vector<std::string> dateSites;
    // The publisher's three server-info hosts (scheme and host, perhaps a
    // port), asked in this order; an empty one is left out.
    std::string miniGame, app, old;
    int timeOutSeconds = 60;
};

class HttpApi : public ServerInfoSource, public std::enable_shared_from_this<HttpApi> {
public:
    static constexpr const char* kMiniGamePath = "/api/game_content/server_info";
    static constexpr const char* kAppPath = "/inner/user/server_info";
    static constexpr const char* kOldPath = "/info";

    using HttpGetFn = std::function<void(const std::string& url, Callback<const HttpGetSuccessResult&> success,
                                         Callback<const std::string&> fail, const HttpHeaders& header, int timeOut)>;

    // `get` sends a GET (the facade's HttpGet); `isSeaApp` tells an overseas
    // build, asked on every query.
    static std::shared_ptr<HttpApi> Create(HttpGetFn get, ServerAddresses addresses, std::function<bool()> isSeaApp);

    void GetServerInfo(Callback<const ServerInfo&> success, Callback<const std::string&> fail);
    // Whole seconds since 1970-01-01 UTC, as the server has it.
    void GetNTP(Callback<int64_t> success, Callback<const std::string&> fail) override;
    // The cached address at once; on an overseas build "" without asking.
    void GetIp(Callback<const std::string&> success, Callback<const std::string&> fail) override;

    const ServerAddresses& addresses() const { return addresses_; }
    // The last client address a server gave, kept for the process.
    bool hasCacheIp = false;
    std::string ip;

    // The addresses of one query, in the order they are asked.
    std::vector<std::string> queueUrls(bool isSea) const;

private:
    HttpApi(HttpGetFn get, ServerAddresses addresses, std::function<bool()> isSeaApp);
    enum class Kind { Date, MiniGame, App, Old };
    struct Address {
        Kind kind;
        std::string url;
    };
    std::deque<Address> queue(bool isSea) const;
    void TryGetServerInfo(std::shared_ptr<std::deque<Address>> queue, std::string error,
                          Callback<const ServerInfo&> success, Callback<const std::string&> fail);
    // The answer of one address read, or the reason it gives nothing.
    ServerInfoRead interpret(const Address& a, const HttpGetSuccessResult& r);
    void cache(const ServerInfo& info);

    HttpGetFn get_;
    ServerAddresses addresses_;
    std::function<bool()> isSeaApp_;
};

}  // namespace rs
