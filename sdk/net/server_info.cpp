#include "sdk/net/server_info.h"

#include <arpa/inet.h>

#include <limits>

#include "engine/services/json.h"
#include "sdk/net/json_fields.h"
#include "sdk/net/http_date.h"

namespace rs {
namespace {

constexpr size_t kMaxIpText = 45;  // the longest IPv6 text form

std::string_view trim(std::string_view t) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    return t;
}

// A short, printable excerpt of outside text for an error message.
std::string excerpt(std::string_view t) {
    std::string out;
    for (char c : t.substr(0, 40)) out += (c >= 0x20 && c <= 0x7e) ? c : '?';
    if (t.size() > 40) out += "...";
    return out;
}

// The "data" member: the server info itself; a misfit is refused through `f`.
void readInfo(std::optional<ServerInfo>& out, JsonFields& f) {
    const eng::Json* data = nullptr;
    f.object("data", data);
    if (!data) return;
    ServerInfo info;
    JsonFields d(*data, "data");
    d.text("clientIp", info.clientIp)
        .wholeOrDecimal("serverTimeMillis", info.serverTimeMillis)
        .wholeOrDecimal("serverTimeSeconds", info.serverTimeSeconds);
    if (d.ok() && !info.clientIp.empty() && !isIpAddress(info.clientIp))
        d.refuse("\"clientIp\" is not an IP address: " + excerpt(info.clientIp));
    if (!d.ok()) return f.refuse(d.error());
    out = std::move(info);
}

// Digits only; false on overflow.
bool wholeNumber(std::string_view t, int64_t& out) {
    if (t.empty()) return false;
    int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        if (v > (std::numeric_limits<int64_t>::max() - (c - '0')) / 10) return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

bool isIpAddress(std::string_view text) {
    if (text.empty() || text.size() > kMaxIpText) return false;
    std::string s(text);
    unsigned char buf[16];
    return inet_pton(AF_INET, s.c_str(), buf) == 1 || inet_pton(AF_INET6, s.c_str(), buf) == 1;
}

bool readAppServerInfoResult(std::string_view body, AppServerInfoResult& out, std::string& error) {
    eng::Json j;
    if (!readJsonObject(body, "AppServerInfoResult", j, error)) return false;
    AppServerInfoResult r;
    JsonFields f(j, "AppServerInfoResult");
    f.integer("code", r.code).text("msg", r.msg).text("detail", r.detail);
    readInfo(r.data, f);
    return finishRead(f, std::move(r), out, error);
}

bool readMiniServerInfoResult(std::string_view body, MiniServerInfoResult& out, std::string& error) {
    eng::Json j;
    if (!readJsonObject(body, "MiniServerInfoResult", j, error)) return false;
    MiniServerInfoResult r;
    JsonFields f(j, "MiniServerInfoResult");
    f.boolean("succeed", r.succeed).integer("code", r.code).text("codeMsg", r.codeMsg);
    readInfo(r.data, f);
    return finishRead(f, std::move(r), out, error);
}

ServerInfoRead readOldServerInfo(std::string_view body) {
    ServerInfoRead r;
    const size_t bar = body.find('|');
    if (bar == std::string_view::npos) {
        r.error = "server info has no '|': " + excerpt(body);
        return r;
    }
    const std::string_view ip = trim(body.substr(0, bar));
    const std::string_view number = trim(body.substr(bar + 1));
    const size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : number.substr(point + 1);
    int64_t seconds = 0;
    bool fractionDigits = true;
    for (char c : fraction) fractionDigits = fractionDigits && c >= '0' && c <= '9';
    if (!wholeNumber(whole, seconds) || !fractionDigits || seconds > std::numeric_limits<int64_t>::max() / 1000 - 1) {
        r.error = "server info has no number of seconds: " + excerpt(number);
        return r;
    }
    if (!ip.empty() && !isIpAddress(ip)) {
        r.error = "server info has no IP address: " + excerpt(ip);
        return r;
    }
    // Milliseconds from the first three decimals, so nothing is rounded.
    int64_t millis = 0;
    for (size_t i = 0; i < 3; ++i) millis = millis * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    ServerInfo info;
    info.clientIp = std::string(ip);
    info.serverTimeSeconds = seconds;
    info.serverTimeMillis = seconds * 1000 + millis;
    r.info = std::move(info);
    return r;
}

ServerInfoRead readServerInfoFromDate(const std::map<std::string, std::string>& headers) {
    ServerInfoRead r;
    auto it = headers.find("Date");
    if (it == headers.end()) {
        r.error = "header no  key:Date";
        return r;
    }
    std::optional<int64_t> seconds = parseHttpDate(it->second);
    if (!seconds) {
        r.error = "header Date is not an HTTP date: " + excerpt(it->second);
        return r;
    }
    ServerInfo info;
    info.serverTimeSeconds = *seconds;
    info.serverTimeMillis = *seconds * 1000;
    r.info = std::move(info);
    return r;
}

}  // namespace rs
