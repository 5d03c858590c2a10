#pragma once
// A real HTTP server for the network tests: cpp-httplib on 127.0.0.1 at a free
// port, serving from a thread of the test. Routes are set before it starts.
// A Gate lets a handler withhold its answer until the test opens it; the
// server opens every gate before it stops, so no test waits on a handler.
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rs::testing {

class Gate {
public:
    void open();
    // Blocks the handler's thread until open() (or the server stops).
    void wait();
    // Handlers that reached wait() so far.
    int waiting() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
    int waiting_ = 0;
};

struct ReceivedRequest {
    std::string method, path, body;
    std::multimap<std::string, std::string, httplib::detail::ci> headers;
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const { return headers.count(name) > 0; }
};

class LocalHttpServer {
public:
    using Routes = std::function<void(httplib::Server&, LocalHttpServer&)>;
    explicit LocalHttpServer(const Routes& routes);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path
    std::string url(const std::string& path = "") const;

    // Withheld answers wait on this gate.
    Gate& gate() { return gate_; }
    // Every request the server received, in arrival order.
    std::vector<ReceivedRequest> received() const;
    void record(const httplib::Request& req);

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    Gate gate_;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
};

// A port nothing listens on: bound and closed again, so a connection to it is
// refused at once.
int closedLocalPort();

}  // namespace rs::testing
