#pragma once
// The host's messages as text: {"type": int, "msg": string} with, for some
// types, a payload of its own inside "msg". Every reader refuses what does
// not fit and says why; nothing here throws.
#include <optional>
#include <string>
#include <string_view>

#include "sdk/pell/ad_params.h"

namespace rs {

struct HostMessage {
    int type = 0;
    std::string msg;  // empty when absent
};

// Refuses text that is not a JSON object, a missing or non-integer "type",
// and a "msg" that is not a string.
std::optional<HostMessage> parseHostMessage(std::string_view text, std::string* why = nullptr);

struct PayResultMsg {
    int payResult = 0;
    std::string productId, orderId;
};
struct RedeemResultMsg {
    int propNumber = 0;
    std::string propType, msg;
};
struct BlockedWordsMsg {
    bool succeeded = false, blocked = false;
};

// Type 5: {"payResult": int, "productId": string, "orderId": string}.
std::optional<PayResultMsg> parsePayResult(std::string_view msg, std::string* why = nullptr);
// Type 6: {"propNumber": int, "propType": string, "msg": string}.
std::optional<RedeemResultMsg> parseRedeemResult(std::string_view msg, std::string* why = nullptr);
// Type 13: two booleans with a comma between ("true,false").
std::optional<BlockedWordsMsg> parseBlockedWords(std::string_view msg, std::string* why = nullptr);
// Type 14: optional "adCode", "adSource", "adType" (int), "adStatus" (int),
// "error"; platform "android". Members of the wrong type refuse the message.
std::optional<AdParams> parseAdResult(std::string_view msg, std::string* why = nullptr);

// The text as the logs and the report show it: a login answer carries the
// account's login data, so only its length is kept.
std::string redactHostMessage(const HostMessage& m, std::string_view text);

}  // namespace rs
