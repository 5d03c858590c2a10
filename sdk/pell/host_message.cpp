/*
 * Turns texts from the host into typed structs. parseHostMessage reads the outer object with its
 * type and msg, and the other parsers each read one kind of msg text, which is JSON except for the
 * pair of booleans. Each parser returns nullopt on a misfit and puts a short reason in why, which
 * may be null.
 */
#include "sdk/pell/host_message.h"

#include <limits>

#include "engine/services/json.h"
#include "sdk/pell/pell_host_activity.h"

namespace rs {
namespace {

// Always returns false, so a check can refuse and report failure in one return or at the end of an
// || chain.
bool refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

std::optional<eng::Json> object(std::string_view text, std::string* why) {
    std::string error;
    std::optional<eng::Json> j = eng::parseJson(text, &error);
    if (!j) {
        refuse(why, "not JSON");
        return std::nullopt;
    }
    if (!j->is_object()) {
        refuse(why, "not a JSON object");
        return std::nullopt;
    }
    return j;
}

// A present member must have the right type; an absent one keeps `out`.
bool intMember(const eng::Json& j, const char* key, int& out, bool required, std::string* why) {
    auto it = j.find(key);
    // An absent optional member returns true at the first operand and leaves out alone; an absent
    // required one goes on to refuse, which gives false.
    if (it == j.end()) return !required || refuse(why, std::string("no \"") + key + "\"");
    if (!it->is_number_integer()) return refuse(why, std::string("\"") + key + "\" is not an integer");
    int64_t v = it->get<int64_t>();
    // Compared as 64 bits before the cast, so 2147483648 is refused and does not turn negative.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return refuse(why, std::string("\"") + key + "\" is out of range");
    out = int(v);
    return true;
}

bool stringMember(const eng::Json& j, const char* key, std::string& out, std::string* why) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return refuse(why, std::string("\"") + key + "\" is not a string");
    out = it->get<std::string>();
    return true;
}

std::optional<bool> boolWord(std::string_view w) {
    while (!w.empty() && (w.front() == ' ' || w.front() == '\t')) w.remove_prefix(1);
    while (!w.empty() && (w.back() == ' ' || w.back() == '\t')) w.remove_suffix(1);
    // Two spellings of each word count, after spaces and tabs are trimmed; "TRUE" and "1" are
    // refused.
    if (w == "true" || w == "True") return true;
    if (w == "false" || w == "False") return false;
    return std::nullopt;
}

}  // namespace

std::optional<HostMessage> parseHostMessage(std::string_view text, std::string* why) {
    std::optional<eng::Json> j = object(text, why);
    if (!j) return std::nullopt;
    HostMessage m;
    if (!intMember(*j, "type", m.type, true, why) || !stringMember(*j, "msg", m.msg, why)) return std::nullopt;
    return m;
}

std::optional<PayResultMsg> parsePayResult(std::string_view msg, std::string* why) {
    std::optional<eng::Json> j = object(msg, why);
    if (!j) return std::nullopt;
    PayResultMsg r;
    if (!intMember(*j, "payResult", r.payResult, true, why) || !stringMember(*j, "productId", r.productId, why) ||
        !stringMember(*j, "orderId", r.orderId, why))
        return std::nullopt;
    return r;
}

std::optional<RedeemResultMsg> parseRedeemResult(std::string_view msg, std::string* why) {
    std::optional<eng::Json> j = object(msg, why);
    if (!j) return std::nullopt;
    RedeemResultMsg r;
    if (!intMember(*j, "propNumber", r.propNumber, true, why) || !stringMember(*j, "propType", r.propType, why) ||
        !stringMember(*j, "msg", r.msg, why))
        return std::nullopt;
    return r;
}

std::optional<BlockedWordsMsg> parseBlockedWords(std::string_view msg, std::string* why) {
    // Exactly one comma is required. For "true, False" it is found at 4, the halves are "true" and
    // " False", and the result is {true, false}. Both "true" and "true,false,true" are refused.
    size_t comma = msg.find(',');
    if (comma == std::string_view::npos || msg.find(',', comma + 1) != std::string_view::npos) {
        refuse(why, "not two booleans with a comma between");
        return std::nullopt;
    }
    std::optional<bool> a = boolWord(msg.substr(0, comma)), b = boolWord(msg.substr(comma + 1));
    if (!a || !b) {
        refuse(why, "not two booleans with a comma between");
        return std::nullopt;
    }
    return BlockedWordsMsg{*a, *b};
}

std::optional<AdParams> parseAdResult(std::string_view msg, std::string* why) {
    std::optional<eng::Json> j = object(msg, why);
    if (!j) return std::nullopt;
    AdParams p;
    // Set here and not read from the message. Every member below is optional, so an empty object
    // is accepted too; "error" must be a string if present, but its text is not passed on.
    p.platform = "android";
    std::string error;
    if (!stringMember(*j, "adCode", p.adCode, why) || !stringMember(*j, "adSource", p.adSource, why) ||
        !intMember(*j, "adType", p.adType, false, why) || !intMember(*j, "adStatus", p.adStatus, false, why) ||
        !stringMember(*j, "error", error, why))
        return std::nullopt;
    return p;
}

std::string redactHostMessage(const HostMessage& m, std::string_view text) {
    // A login's msg is replaced by its length, so 40 bytes of content appear only as that count.
    // Other types come back word for word. m must have been parsed from the same text, as nothing
    // here compares them.
    if (m.type != PellMessage::LoginSuccess) return std::string(text);
    return "{\"type\":2,\"msg\":<" + std::to_string(m.msg.size()) + " characters>}";
}

}  // namespace rs
