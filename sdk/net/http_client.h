#pragma once
// The HTTP client handle of the SDK layer. The facade and each channel make
// their own client on first need through OrvaneSdk's factory; until a real
// transport is installed there, every request fails with a clear reason.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "sdk/sdk_types.h"

namespace rs {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpGetSuccessResult {
    std::string Data;  // the body as text
    HttpHeaders Header;
    int64_t StatusCode = 0;
};

struct HttpPostSuccessResult {
    std::string Data;
    HttpHeaders Header;
    int64_t StateCode = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // A time-out below 1 second leaves the transport's default in place.
    virtual void Get(const std::string& url, Callback<const HttpGetSuccessResult&> success,
                     Callback<const std::string&> fail, const HttpHeaders& header, int timeOut) = 0;
    virtual void Post(const std::string& url, const std::string& postData,
                      Callback<const HttpPostSuccessResult&> success, Callback<const std::string&> fail,
                      const HttpHeaders& header, int timeOut) = 0;
};

// No transport: every request fails at once with kNoTransport.
class UnavailableHttpClient : public HttpClient {
public:
    static constexpr const char* kNoTransport = "no HTTP transport in this build";
    void Get(const std::string&, Callback<const HttpGetSuccessResult&>, Callback<const std::string&> fail,
             const HttpHeaders&, int) override {
        invokeIf(fail, std::string(kNoTransport));
    }
    void Post(const std::string&, const std::string&, Callback<const HttpPostSuccessResult&>,
              Callback<const std::string&> fail, const HttpHeaders&, int) override {
        invokeIf(fail, std::string(kNoTransport));
    }
};

// Server time and the client's public address, asked of the publisher's
// servers (filled in by the server-info service).
class ServerInfoSource {
public:
    virtual ~ServerInfoSource() = default;
    virtual void GetNTP(Callback<int64_t> success, Callback<const std::string&> fail) = 0;
    virtual void GetIp(Callback<const std::string&> success, Callback<const std::string&> fail) = 0;
};

// The local substitute of a server-side cloud archive, for channels that
// have none.
class CloudArchiveBackend {
public:
    virtual ~CloudArchiveBackend() = default;
    virtual void StartServer(float autoSyncTime) = 0;
    virtual void GetKeys(Callback<const CloudArchiveGetKeysResult&> success, Callback<const std::string&> fail) = 0;
    virtual void GetData(const std::string& key, Callback<const CloudArchiveGetDateResult&> success,
                         Callback<const std::string&> fail) = 0;
    virtual void SetData(const std::string& key, int64_t version, const std::string& content) = 0;
    virtual void UploadSync() = 0;
};

// Percent-encodes everything but the unreserved characters, so outside text
// can only ever be one query value.
std::string urlEncodeComponent(std::string_view text);

}  // namespace rs
