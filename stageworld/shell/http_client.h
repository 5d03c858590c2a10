#pragma once
// The stage world's way to the network: one GET with a callback. Nothing in
// the engine answers it yet; a host that has an HTTP client plugs it in, and
// without one the world runs offline.
#include <functional>
#include <string>

namespace sw {

struct HttpResponse {
    int status = 0;  // 0: no answer (no network, time-out)
    std::string body;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // The device reports some way to the internet.
    virtual bool reachable() const = 0;
    // `done` runs later, on the main loop, exactly once.
    virtual void get(const std::string& url, std::function<void(HttpResponse)> done) = 0;
};

}  // namespace sw
