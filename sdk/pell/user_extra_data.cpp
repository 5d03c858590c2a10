/*
 * Fills the gaps in a player profile and writes profiles and purchase parameters as JSON. The
 * manager runs FillDefaults on its copy before the interface calls ToJson, which writes whatever
 * it finds. GameProfile gives fixed values around the device id and leaves both times at 0, so
 * FillDefaults stamps them.
 */
#include "sdk/pell/user_extra_data.h"

namespace rs {
namespace {
// Only an empty string counts as unset: a vip of "1" stays "1", an empty one becomes "0".
void fill(std::string& field, const char* value) {
    if (field.empty()) field = value;
}
}  // namespace

void UserExtraData::FillDefaults(int64_t nowMillis) {
    fill(vip, "0");
    fill(professionID, "1");
    fill(professionName, "1");
    fill(power, "1");
    fill(partyID, "1");
    fill(partyName, "1");
    // The two times are tested separately, so a known creation time survives while an unset
    // level-up time gets nowMillis.
    if (roleCreateTime == 0) roleCreateTime = nowMillis;
    if (roleLevelUpTime == 0) roleLevelUpTime = nowMillis;
}

eng::Json UserExtraData::ToJson() const {
    eng::Json j = eng::Json::object();
    j["dataType"] = dataType;
    j["roleID"] = roleID;
    j["roleName"] = roleName;
    j["roleLevel"] = roleLevel;
    j["serverID"] = serverID;
    j["serverName"] = serverName;
    j["moneyNum"] = moneyNum;
    j["roleCreateTime"] = roleCreateTime;
    j["roleLevelUpTime"] = roleLevelUpTime;
    j["vip"] = vip;
    j["roleGender"] = roleGender;
    j["professionID"] = professionID;
    j["professionName"] = professionName;
    j["power"] = power;
    j["partyID"] = partyID;
    j["partyName"] = partyName;
    return j;
}

UserExtraData UserExtraData::GameProfile(const std::string& deviceId) {
    UserExtraData d;
    d.dataType = 2;
    d.roleID = deviceId;
    d.roleName = "角色名称";
    d.roleLevel = "1";
    d.serverID = 12345;
    d.serverName = "1大区";
    d.moneyNum = 100;
    d.vip = "1";
    d.roleGender = 1;
    d.professionID = "123";
    d.professionName = "圣骑士";
    d.power = "123456789";
    d.partyID = "123";
    d.partyName = "宇宙无敌超级厉害帮";
    return d;
}

// There is no default step for purchases: unset strings go out empty and an unset price as 0.
eng::Json PayParams::ToJson() const {
    return eng::Json{{"price", price}, {"productId", productId}, {"productName", productName},
                     {"productDesc", productDesc}};
}

}  // namespace rs
