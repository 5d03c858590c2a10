#include "sdk/net/server_info.h"

#include <arpa/inet.h>

#include <cmath>
#include <limits>

#include "engine/services/json.h"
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

// Member readers: true when the member is missing (default kept) or of the
// right type; false (with the reason) otherwise.
bool readString(const eng::Json& j, const char* key, std::string& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool readInt(const eng::Json& j, const char* key, int& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (it->is_number_unsigned() && it->get<uint64_t>() <= uint64_t(hi)) {
        out = int(it->get<uint64_t>());
        return true;
    }
    if (it->is_number_integer() && !it->is_number_unsigned() && it->get<int64_t>() >= lo && it->get<int64_t>() <= hi) {
        out = int(it->get<int64_t>());
        return true;
    }
    error = std::string("\"") + key + "\" is not a whole number";
    return false;
}

bool readBool(const eng::Json& j, const char* key, bool& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_boolean()) {
        error = std::string("\"") + key + "\" is not true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

// An integer, or a decimal truncated toward zero, that fits 64 bits.
bool readTime(const eng::Json& j, const char* key, int64_t& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max())) {
            out = int64_t(it->get<uint64_t>());
            return true;
        }
    } else if (it->is_number_integer()) {
        out = it->get<int64_t>();
        return true;
    } else if (it->is_number_float()) {
        double d = std::trunc(it->get<double>());
        // 2^63 is exactly representable; anything at or beyond it is not an int64.
        if (std::isfinite(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
            out = int64_t(d);
            return true;
        }
    }
    error = std::string("\"") + key + "\" is not a time";
    return false;
}

bool readClientIp(const std::string& ip, std::string& error) {
    if (ip.empty() || isIpAddress(ip)) return true;
    error = "\"clientIp\" is not an IP address: " + excerpt(ip);
    return false;
}

bool readInfo(const eng::Json& j, std::optional<ServerInfo>& out, std::string& error) {
    auto it = j.find("data");
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_object()) {
        error = "\"data\" is not an object";
        return false;
    }
    ServerInfo info;
    if (!readString(*it, "clientIp", info.clientIp, error) || !readClientIp(info.clientIp, error) ||
        !readTime(*it, "serverTimeMillis", info.serverTimeMillis, error) ||
        !readTime(*it, "serverTimeSeconds", info.serverTimeSeconds, error))
        return false;
    out = std::move(info);
    return true;
}

bool readObject(std::string_view body, const char* what, eng::Json& out, std::string& error) {
    std::string why;
    std::optional<eng::Json> j = eng::parseJson(body, &why);
    if (!j) {
        error = std::string(what) + " is not JSON: " + why;
        return false;
    }
    if (!j->is_object()) {
        error = std::string(what) + " is not a JSON object";
        return false;
    }
    out = std::move(*j);
    return true;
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
    AppServerInfoResult r;
    std::string why;
    if (!readObject(body, "AppServerInfoResult", j, error)) return false;
    if (!readInt(j, "code", r.code, why) || !readString(j, "msg", r.msg, why) ||
        !readString(j, "detail", r.detail, why) || !readInfo(j, r.data, why)) {
        error = "AppServerInfoResult: " + why;
        return false;
    }
    out = std::move(r);
    return true;
}

bool readMiniServerInfoResult(std::string_view body, MiniServerInfoResult& out, std::string& error) {
    eng::Json j;
    MiniServerInfoResult r;
    std::string why;
    if (!readObject(body, "MiniServerInfoResult", j, error)) return false;
    if (!readBool(j, "succeed", r.succeed, why) || !readInt(j, "code", r.code, why) ||
        !readString(j, "codeMsg", r.codeMsg, why) || !readInfo(j, r.data, why)) {
        error = "MiniServerInfoResult: " + why;
        return false;
    }
    out = std::move(r);
    return true;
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
