/*
 * Drives the Pell SDK from both of its ends. What the SDK sends or asks lands in the fake host's
 * vectors, while text given to receive enters through the callback component on the receiver
 * object, and lastReceived reads the newest entry of the manager's trace. PellWorld makes its host
 * the process-wide current activity for as long as it lives, so two of them must not overlap.
 */
#pragma once
// A Pell channel on the Android interface, talking to a fake host activity
// that records every command and answers queries from fields; answers are
// delivered as text through the receiver, as the host does.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "sdk/pell/pell_host_activity.h"
#include "sdk/pell/pell_sdk.h"
#include "sdk/pell/pell_sdk_callback.h"
#include "sdk/pell/pell_sdk_manager.h"
#include "sdk/tuning/game_setting.h"
#include "tests/sdk/sdk_test_support.h"

namespace rs::testing {

struct FakeActivity : PellHostActivity {
    std::vector<std::pair<int, std::string>> commands;
    std::vector<std::string> queries, events;
    bool video = true, inters = true, bigNative = false, floatIcon = false, supportExit = false;
    int channel = 0;

    void ReciveMessageFromKiln(int code, const std::string& payload) override { commands.push_back({code, payload}); }
    // The question is recorded before it is answered, so a name outside this list still shows up
    // in queries and gets false.
    bool CallBool(const std::string& m) override {
        queries.push_back(m);
        if (m == "getVideoFlag") return video;
        if (m == "getIntersFlag") return inters;
        if (m == "getBigNativeFlag") return bigNative;
        if (m == "getFloatIconFlag") return floatIcon;
        if (m == "isSupportExit") return supportExit;
        return false;
    }
    int CallInt(const std::string& m) override {
        queries.push_back(m);
        return channel;
    }
    int64_t CallLong(const std::string& m) override {
        queries.push_back(m);
        return 0;
    }
    void ReportEvent(const std::string& json) override { events.push_back(json); }
    std::vector<int> codes() const {
        std::vector<int> c;
        for (const auto& p : commands) c.push_back(p.first);
        return c;
    }
};

// The Pell channel with a fake host as the current activity.
struct PellWorld {
    FakeActivity host;
    SdkWorld w{channelConfig("Pell")};
    OrvaneSdk* sdk = nullptr;

    // The host and the GameSetting object are in place before the SDK instance is requested. The
    // platform comes by value because its quit is replaced with the counter. Both that lambda and
    // SetCurrent hold addresses inside this object, so it must stay where it was built.
    explicit PellWorld(SdkPlatform platform = {}) {
        PellHostActivity::SetCurrent(&host);
        eng::SceneObject& s = w.world().create("GameSetting");
        s.addComponent<GameSetting>().appChannelType = ChannelType::Android;
        platform.quit = [this] { ++quits; };
        sdk = &w.sdk(platform);
    }
    ~PellWorld() { PellHostActivity::SetCurrent(nullptr); }

    PellSdk& pell() { return *dynamic_cast<PellSdk*>(sdk->sdk.get()); }
    PellSDKManager& manager() { return PellSDKManager::Instance(w.world()); }
    // A host message, as text through the receiver object.
    void receive(const std::string& text) {
        eng::SceneObject* r = w.world().findByName(PellSDKManager::kReceiverName, true);
        r->getComponent<PellSDKCallback>()->recieveMessageFromAndroid(text);
    }
    void message(int type, const std::string& msg = "") {
        receive(eng::Json{{"type", type}, {"msg", msg}}.dump());
    }
    // The inner object is dumped to text first, so msg arrives as a string that needs a second
    // parse.
    void adStatus(int type, int status) {
        message(PellMessage::onAdResult, eng::Json{{"adType", type}, {"adStatus", status}}.dump());
    }
    // Needs at least one recorded message: back() on an empty list is undefined.
    const PellProtocolTrace::Received& lastReceived() { return manager().trace.received.back(); }
    int quits = 0;
};

}  // namespace rs::testing
