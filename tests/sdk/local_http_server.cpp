/*
 * Serves HTTP on a free loopback port from its own thread, records requests and lets handlers hold
 * back their answers. The constructor installs the recorder and the routes, binds, starts the
 * thread and returns once the server is running, so a test can connect at once. The destructor
 * opens the gate, stops the server and joins the thread, in that order.
 */
#include "tests/sdk/local_http_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace rs::testing {

void Gate::open() {
    {
        std::lock_guard lock(mutex_);
        // Never cleared again, so a wait() that comes after open() returns at once.
        open_ = true;
    }
    cv_.notify_all();
}

void Gate::wait() {
    std::unique_lock lock(mutex_);
    // Counted before blocking and never taken back, so handlers that have since been released are
    // still included.
    ++waiting_;
    cv_.wait(lock, [this] { return open_; });
}

int Gate::waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_;
}

std::string ReceivedRequest::header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? "" : it->second;
}

LocalHttpServer::LocalHttpServer(const Routes& routes) {
    // One answer per connection: stopping never waits on an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    // Runs with the whole request read and before the answer goes out, so
    // a client that has its answer finds its request recorded.
    server_.set_post_routing_handler([this](const httplib::Request& req, httplib::Response&) { record(req); });
    if (routes) routes(server_, *this);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server could not bind 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    // Has to come first: a handler still blocked on the gate would keep the server thread from
    // ending, and the join below would hang.
    gate_.open();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::record(const httplib::Request& req) {
    ReceivedRequest r;
    r.method = req.method;
    r.path = req.path;
    r.body = req.body;
    for (const auto& [k, v] : req.headers) r.headers.emplace(k, v);
    std::lock_guard lock(mutex_);
    received_.push_back(std::move(r));
}

std::vector<ReceivedRequest> LocalHttpServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

int closedLocalPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reads back.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("no free port");
    }
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace rs::testing
