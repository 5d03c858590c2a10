/*
 * Runs any number of HTTP transfers side by side on one curl multi handle. start() files a
 * Transfer under a new id, checks the request and hands it to curl; poll() moves the running
 * transfers on, while onHeader and onBody fill the reply, and finish() turns curl's result into a
 * status or an error text. The caller checks finished() and collects the reply with take(), or
 * drops it with cancel(). No transfer finishes unless poll() is called, so it has to be called
 * repeatedly.
 */
#include "sdk/net/http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace rs {

// One request with everything curl points into while it runs: the URL, body, header list and error
// buffer. It therefore has to stay at a fixed address until its easy handle is gone.
struct HttpTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpTransferRequest request;
    HttpTransferReply reply;
    HttpLimits limits;  // as they were when the transfer started
    // Counts on across redirects, so the header limit applies to all answers of one transfer
    // together.
    size_t headerBytes = 0;
    std::string overLimit;  // set when a callback refused more data
    // Set once the reply is final. From then on the easy handle is not in the multi handle, which
    // cancel() and the destructor rely on.
    bool done = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first, because it still refers to the header list and to the members of
        // this object.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

namespace {

CURLM* multiOf(void* p) { return static_cast<CURLM*>(p); }

void globalInit() {
    static std::once_flag once;
    // curl's global set-up must run once per process, even if several transports are made at the
    // same time.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view trimmed(std::string_view t) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    return t;
}

bool hasLineBreak(std::string_view t) { return t.find_first_of("\r\n") != std::string_view::npos; }

std::string printable(std::string_view t, size_t max) {
    std::string out;
    for (char c : t) {
        if (out.size() >= max) break;
        // Characters outside printable ASCII are dropped and do not count towards `max`, so server
        // text cannot break up a message.
        if (c >= 0x20 && c <= 0x7e) out += c;
    }
    return out;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<HttpTransport::Transfer*>(user);
    const size_t n = size * count;
    // Checked before appending, so the stored body never exceeds the limit. With a limit of 100
    // and 90 bytes held, a chunk of 10 is taken and one of 11 is refused whole.
    if (t.reply.body.size() + n > t.limits.maxBodyBytes) {
        t.overLimit = "response body larger than " + std::to_string(t.limits.maxBodyBytes) + " bytes";
        return 0;  // curl ends the transfer with a write error
    }
    t.reply.body.append(data, n);
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<HttpTransport::Transfer*>(user);
    const size_t n = size * count;
    t.headerBytes += n;
    if (t.headerBytes > t.limits.maxHeaderBytes) {
        t.overLimit = "response headers larger than " + std::to_string(t.limits.maxHeaderBytes) + " bytes";
        return 0;
    }
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // A new answer (after a redirect or an interim status): only the
        // last one's headers count.
        t.reply.headers.clear();
        // For "HTTP/1.1 200 OK" the spaces are at 8 and 12, and the reason is "OK". Without a
        // second space the reason is empty.
        size_t codeEnd = line.find(' ');
        size_t phrase = codeEnd == std::string_view::npos ? codeEnd : line.find(' ', codeEnd + 1);
        t.reply.reason = phrase == std::string_view::npos ? "" : printable(trimmed(line.substr(phrase + 1)), 80);
        return n;
    }
    size_t colon = line.find(':');
    // The blank line that ends the headers lands here too. It must return n, since any other count
    // makes curl abort.
    if (colon == std::string_view::npos || colon == 0) return n;
    std::string name = canonicalHeaderName(trimmed(line.substr(0, colon)));
    std::string value(trimmed(line.substr(colon + 1)));
    auto [it, inserted] = t.reply.headers.try_emplace(std::move(name), value);
    // Repeated headers are joined in order of arrival: "a" and then "b" become "a, b".
    if (!inserted) it->second += ", " + value;
    return n;
}

// The URL's host in lower case, or "" when it does not parse.
std::string hostOf(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return "";
    std::string out;
    char* host = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        out = host;
        curl_free(host);
    }
    curl_url_cleanup(u);
    // Brings the host into one spelling for the comparison in start(): "Example.INVALID." becomes
    // "example.invalid".
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    while (!out.empty() && out.back() == '.') out.pop_back();
    return out;
}

}  // namespace

std::string canonicalHeaderName(std::string_view name) {
    std::string out(name);
    bool upper = true;
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        // A hyphen starts a new word, so "content-TYPE" becomes "Content-Type" and differently
        // written names share one map key.
        upper = c == '-';
    }
    return out;
}

HttpTransport::HttpTransport(HttpLimits limits) : limits_(limits) {
    globalInit();
    multi_ = curl_multi_init();
}

HttpTransport::~HttpTransport() {
    // Unfinished handles must leave the multi handle before they are cleaned up, and the multi
    // handle itself goes last.
    for (auto& [id, t] : transfers_)
        if (t->easy && !t->done) curl_multi_remove_handle(multiOf(multi_), t->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(multiOf(multi_));
}

HttpTransport::Id HttpTransport::start(HttpTransferRequest request) {
    const Id id = nextId_++;
    auto owned = std::make_unique<Transfer>();
    Transfer& t = *owned;
    t.limits = limits_;
    t.request = std::move(request);
    // Filed before any check, so a refused request also has an id whose error can be taken. The
    // map owns a pointer, so `t` stays where it is when the map grows.
    transfers_.emplace(id, std::move(owned));

    auto refuse = [&](std::string why) {
        t.reply.error = std::move(why);
        t.done = true;
        return id;
    };
    if (t.request.url.empty()) return refuse("no URL");
    if (!multi_) return refuse("the HTTP transport could not start");
    for (const auto& [name, value] : t.request.headers) {
        if (name.empty() || hasLineBreak(name) || hasLineBreak(value) || name.find(':') != std::string::npos)
            return refuse("request header '" + printable(name, 40) + "' is not a single header line");
    }
    // Names under .invalid never resolve (RFC 6761): no lookup leaves the machine.
    if (std::string host = hostOf(t.request.url); host == "invalid" || host.ends_with(".invalid"))
        return refuse("Could not resolve host: " + printable(host, 253) + " (a reserved name that never resolves)");
    t.easy = curl_easy_init();
    if (!t.easy) return refuse("the HTTP transport could not start");

    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    // Lets poll() find the Transfer that belongs to a finished easy handle.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    // Stops a body whose announced length is too large; onBody covers lengths that are not
    // announced.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits_.maxBodyBytes));
    // The loopback never goes through a proxy from the environment.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Runestorm");
    // Zero or a negative time-out means the transport's default.
    const int timeout = t.request.timeoutMs > 0 ? t.request.timeoutMs : limits_.defaultTimeoutMs;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(timeout));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);

    bool contentType = false;
    for (const auto& [name, value] : t.request.headers) {
        contentType = contentType || canonicalHeaderName(name) == "Content-Type";
        // "Name;" sends a header with an empty value; "Name:" would remove it.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    if (t.request.post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size is given explicitly because a body may contain zero bytes. curl does not copy
        // the data, so request.body must stay unchanged during the transfer.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.request.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
        // No content type unless the caller names one; no 100-continue round trip.
        if (!contentType) t.headerList = curl_slist_append(t.headerList, "Content-Type:");
        t.headerList = curl_slist_append(t.headerList, "Expect:");
    }
    if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    if (curl_multi_add_handle(multiOf(multi_), e) != CURLM_OK) return refuse("the HTTP transport refused the request");
    // Counts only handles that curl accepted; finish() and cancel() each take one off again.
    ++running_;
    return id;
}

void HttpTransport::finish(Transfer& t, int code) {
    curl_multi_remove_handle(multiOf(multi_), t.easy);
    --running_;
    t.done = true;
    // Any complete HTTP answer counts as answered, including a 404 or 500; judging the status is
    // left to the caller.
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.reply.answered = true;
        t.reply.status = status;
        return;
    }
    // A failed transfer gives no partial body. The size limit is looked at first below, because
    // curl itself reports a refused chunk only as a write error.
    t.reply.body.clear();
    if (!t.overLimit.empty()) {
        t.reply.error = t.overLimit;
    } else if (code == CURLE_FILESIZE_EXCEEDED) {
        t.reply.error = "response body larger than " + std::to_string(t.limits.maxBodyBytes) + " bytes";
    } else if (t.errorBuffer[0]) {
        t.reply.error = printable(t.errorBuffer, CURL_ERROR_SIZE);
    } else {
        t.reply.error = curl_easy_strerror(CURLcode(code));
    }
}

void HttpTransport::poll() {
    // Also covers a missing multi handle: start() refuses every request then, so the count stays
    // 0.
    if (running_ == 0) return;
    int still = 0;
    curl_multi_perform(multiOf(multi_), &still);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The result is passed by value because finish() removes the handle, after which curl's
        // message is no longer valid.
        if (t) finish(*t, msg->data.result);
    }
}

bool HttpTransport::finished(Id id) const {
    auto it = transfers_.find(id);
    return it != transfers_.end() && it->second->done;
}

std::optional<HttpTransferReply> HttpTransport::take(Id id) {
    auto it = transfers_.find(id);
    // Nothing is returned for an unknown id or a transfer still running. A successful take erases
    // the entry, so a second one with the same id gives nothing.
    if (it == transfers_.end() || !it->second->done) return std::nullopt;
    HttpTransferReply reply = std::move(it->second->reply);
    transfers_.erase(it);
    return reply;
}

void HttpTransport::cancel(Id id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    // A refused or finished transfer is not in the multi handle and was already left out of the
    // count, so it is only erased.
    if (it->second->easy && !it->second->done) {
        curl_multi_remove_handle(multiOf(multi_), it->second->easy);
        --running_;
    }
    transfers_.erase(it);
}

// Waits up to `ms` milliseconds for network activity, or returns at once when nothing is running.
// It completes no transfer itself; poll() must follow, also after false, so that time-outs are
// noticed.
bool HttpTransport::waitForActivity(int ms) {
    if (running_ == 0 || !multi_) return false;
    int ready = 0;
    curl_multi_poll(multiOf(multi_), nullptr, 0, ms, &ready);
    return ready > 0;
}

}  // namespace rs
