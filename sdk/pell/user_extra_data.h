#pragma once
// The player profile sent to the host after a login, and the store purchase
// parameters. The JSON keys are the field names, in field order.
#include <cstdint>
#include <string>

#include "engine/services/json.h"

namespace rs {

struct UserExtraData {
    int dataType = 0;
    std::string roleID, roleName, roleLevel;
    int serverID = 0;
    std::string serverName;
    int moneyNum = 0;
    int64_t roleCreateTime = 0, roleLevelUpTime = 0;
    std::string vip;
    int roleGender = 0;
    std::string professionID, professionName, power, partyID, partyName;

    // Empty fields as the host expects them: vip "0", the profession and
    // party fields "1", zero times the current time in milliseconds.
    void FillDefaults(int64_t nowMillis);
    eng::Json ToJson() const;
    // The fixed profile the Pell channel submits for this game.
    static UserExtraData GameProfile(const std::string& deviceId);
};

struct PayParams {
    float price = 0;
    std::string productId, productName, productDesc;
    eng::Json ToJson() const;
};

}  // namespace rs
