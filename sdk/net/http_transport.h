#pragma once
// HTTP transfers on libcurl's multi interface, moved along by poll() from the
// main loop: nothing here blocks, starts a thread of its own or calls back.
// The owner asks which transfers finished and takes their replies. Every
// answer is bounded (body, headers, redirects, time), so a hostile or broken
// server can only make a transfer fail.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rs {

struct HttpLimits {
    size_t maxBodyBytes = size_t(2) << 20;
    size_t maxHeaderBytes = size_t(64) << 10;
    long maxRedirects = 5;
    // A transfer's time-out when its request names none.
    int defaultTimeoutMs = 30000;
};

struct HttpTransferRequest {
    bool post = false;
    std::string url;
    std::string body;  // sent as is when post
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutMs = 0;  // 0 or less: the limits' default
};

struct HttpTransferReply {
    // An HTTP answer arrived whole and within the limits (any status).
    bool answered = false;
    long status = 0;
    std::string reason;  // the final status line's phrase ("Not Found"), printable ASCII
    std::string body;
    // Names canonical ("Content-Type", "Date"), whatever case the server
    // used (HTTP/2 sends lower case); repeated headers joined with ", ".
    std::map<std::string, std::string> headers;
    std::string error;  // why no answer, when !answered
};

// "content-TYPE" -> "Content-Type".
std::string canonicalHeaderName(std::string_view name);

class HttpTransport {
public:
    using Id = uint64_t;

    explicit HttpTransport(HttpLimits limits = {});
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    const HttpLimits& limits() const { return limits_; }
    // For transfers started from now on.
    void setLimits(const HttpLimits& limits) { limits_ = limits; }

    // Begins a transfer; it moves on the next poll(). A request that cannot
    // be sent (a header with a line break, no URL) finishes at once with its
    // reason.
    Id start(HttpTransferRequest request);
    // Moves every transfer as far as it goes without waiting.
    void poll();
    bool finished(Id id) const;
    // A finished transfer's reply, once; nothing while it runs or for an
    // unknown id.
    std::optional<HttpTransferReply> take(Id id);
    // Drops a transfer, finished or not.
    void cancel(Id id);
    // Transfers started and not yet taken or cancelled.
    size_t pending() const { return transfers_.size(); }
    size_t running() const { return running_; }

    // Blocks up to `ms` for network activity; true when some came. For
    // tools, tests and the headless loop between frames; a frame never calls it.
    bool waitForActivity(int ms);

    struct Transfer;

private:
    void finish(Transfer& t, int code);

    HttpLimits limits_;
    void* multi_ = nullptr;  // CURLM*
    Id nextId_ = 1;
    size_t running_ = 0;
    std::map<Id, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace rs
