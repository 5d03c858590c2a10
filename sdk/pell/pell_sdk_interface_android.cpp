/*
 * Turns interface calls into numbered messages and named queries on the host activity fetched at
 * construction. Commands pass through send, which records them in the manager's trace before
 * handing them over, so the trace also lists commands that no host received. Queries go straight
 * to the activity, leave no trace entry, and fall back to false or 0 without one.
 */
#include "sdk/pell/pell_sdk_interface_android.h"

#include "engine/scene/world.h"
#include "sdk/pell/pell_sdk_manager.h"
#include "sdk/sdk_log.h"

namespace rs {

PellSDKInterfaceAndroid::PellSDKInterfaceAndroid(PellSDKManager* manager)
    : PellSDKInterface(manager), activity_(PellHostActivity::Current()) {
    if (!activity_) SdkLog::Warn("[PellSDKInterfaceAndroid] no host activity: commands go nowhere");
}

void PellSDKInterfaceAndroid::send(int code, const std::string& payload) {
    if (PellSDKManager* m = manager()) m->trace.sent.push_back({m->world().time().unscaledTime, code, payload});
    if (activity_) activity_->ReciveMessageFromKiln(code, payload);
    else SdkLog::Warn("[PellSDKInterfaceAndroid] command " + std::to_string(code) + " dropped: no host activity");
}

bool PellSDKInterfaceAndroid::query(const char* method) { return activity_ && activity_->CallBool(method); }

int PellSDKInterfaceAndroid::requestChannelValue() {
    return activity_ ? activity_->CallInt("requestChannelValue") : 0;
}

int64_t PellSDKInterfaceAndroid::getNewTime() { return activity_ ? activity_->CallLong("getNewTime") : 0; }

std::string PellSDKInterfaceAndroid::position(float x, float y) {
    return eng::Json{{"PosX", x}, {"PosY", y}}.dump();
}

// An event "a" with the data {"n":1} nests an object under "data", while the data hello becomes
// the string "hello". Empty data leaves the key out instead of sending an empty string.
void PellSDKInterfaceAndroid::UmCustomEvent(const std::string& eventId, const std::string& eventData) {
    eng::Json j = eng::Json::object();
    j["eventId"] = eventId;
    if (!eventData.empty()) {
        // The data is the caller's JSON; text that is not JSON goes as a string.
        std::optional<eng::Json> data = eng::parseJson(eventData);
        j["data"] = data ? *data : eng::Json(eventData);
    }
    send(PellCommand::UmCustomEvent, j.dump());
}

}  // namespace rs
