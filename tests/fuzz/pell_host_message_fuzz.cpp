// Host messages arrive from outside the game: any bytes must parse or be
// refused, and delivered to the receiver they must never run a one-shot
// answer twice (one login success, one video result) or leave the game frozen
// after the video's close.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/testing/test_world.h"
#include "sdk/pell/host_message.h"
#include "sdk/pell/pell_sdk_callback.h"
#include "sdk/pell/pell_sdk_interface_no_ad.h"
#include "sdk/pell/pell_sdk_manager.h"

namespace {

// Every flag up (the ad-free interface's answers), but a video that waits
// for its answer like the protocol's does.
struct ReadyInterface : rs::PellSDKInterfaceNoAd {
    using PellSDKInterfaceNoAd::PellSDKInterfaceNoAd;
    const char* kind() const override { return "fuzz"; }
    void Login() override {}
    void ShowReward() override {}
    bool getFloatIconFlag() override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    if (auto m = rs::parseHostMessage(text, &why)) {
        // What the log shows of a login answer never holds its text.
        if (m->type == 2 && m->msg.size() > 3 && rs::redactHostMessage(*m, text).find(m->msg) != std::string::npos)
            std::abort();
        rs::parsePayResult(m->msg);
        rs::parseRedeemResult(m->msg);
        rs::parseBlockedWords(m->msg);
        rs::parseAdResult(m->msg);
    } else if (why.empty()) {
        std::abort();  // a refusal says why
    }

    eng::LogCapture quiet;
    eng::testing::TestWorld tw;
    rs::PellSDKManager& manager = rs::PellSDKManager::Instance(tw.world());
    manager.SetInterface(std::make_unique<ReadyInterface>(&manager));
    int watched = 0, notWatched = 0, closed = 0;
    rs::AdCallbacks cb;
    cb.OnAdClosed = [&] { ++closed; };
    tw.world().setTimeScale(0.5f);
    manager.ShowReward([&] { ++watched; }, [&] { ++notWatched; }, cb);
    auto* receiver = tw.world().findByName(rs::PellSDKManager::kReceiverName, true)->getComponent<rs::PellSDKCallback>();
    // The message twice, then the advert's close.
    receiver->recieveMessageFromAndroid(text);
    receiver->recieveMessageFromAndroid(text);
    receiver->recieveMessageFromAndroid(R"({"type":14,"msg":"{\"adType\":4,\"adStatus\":507}"})");
    if (watched + notWatched > 1 || closed > 1) std::abort();
    if (tw.world().timeScale() != 0.5f) std::abort();
    return 0;
}
