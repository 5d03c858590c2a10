/*
 * Takes one host message from raw text to its slot in a single synchronous call. The text is split
 * into a type and a msg; types with a structured payload go through a second parser, while the
 * rest pass msg on unchanged or ignore it. The outcome, whether a slot name or a reason for
 * dropping, ends up in the message's trace entry. Slots run inside this call, so one may raise
 * another message before the outer one is finished.
 */
#include "sdk/pell/pell_sdk_callback.h"

#include "engine/scene/world.h"
#include "sdk/pell/host_message.h"
#include "sdk/pell/pell_host_activity.h"
#include "sdk/pell/pell_sdk_manager.h"
#include "sdk/sdk_log.h"

namespace rs {
namespace {

// Calls the slot if someone waits; says where the message went.
template <class F, class... A>
std::string hand(const char* name, const F& slot, A&&... args) {
    // The end of recieveMessageFromAndroid recognises an unclaimed message by the leading word
    // "nobody", so both places must keep it.
    if (!slot) return std::string("nobody (no ") + name + " waiting)";
    slot(std::forward<A>(args)...);
    return name;
}

// Must cover the same types as the slot switch in recieveMessageFromAndroid: a type with a slot
// but no name would make hand() build a string from a null pointer.
const char* adSlotName(int type) {
    switch (type) {
        case AdType::Splash: return "splashResult";
        case AdType::Banner: return "bannerResult";
        case AdType::Interstitial: return "intersResult";
        case AdType::Video: return "videoResult";
        case AdType::BigNative: return "bigNativeResult";
        case AdType::FloatIcon: return "floatIconResult";
        default: return nullptr;
    }
}

}  // namespace

void PellSDKCallback::recieveMessageFromAndroid(const std::string& data) {
    PellSDKManager& manager = PellSDKManager::Instance(world());
    const double t = world().time().unscaledTime;
    std::string why;
    std::optional<HostMessage> parsed = parseHostMessage(data, &why);
    if (!parsed) {
        SdkLog::Warn("[PellSDKCallback] message dropped (" + why + "): " + data);
        manager.trace.received.push_back({t, data, "dropped: " + why});
        return;
    }
    const HostMessage& m = *parsed;
    // Logs and trace use this text from here on, while the slots still receive the full m.msg.
    const std::string shown = redactHostMessage(m, data);
    SdkLog::Always("[PellSDKCallback] type:" + std::to_string(m.type) + " " + shown);
    // The trace entry is made first so a slot that raises another message keeps the order.
    size_t entry = manager.trace.received.size();
    manager.trace.received.push_back({t, shown, ""});

    PellResultSlots& s = manager.Interface().slots;
    std::string handedTo;
    // Captures why by reference, so it reports the reason the payload parser has just written.
    auto bad = [&](const char* what) {
        SdkLog::Warn(std::string("[PellSDKCallback] ") + what + " dropped (" + why + "): " + shown);
        return std::string("dropped: ") + why;
    };
    switch (m.type) {
        case PellMessage::InitSDKSuccessful: handedTo = hand("initSuccess", s.initSuccess); break;
        case PellMessage::InitSDKFail: handedTo = hand("initFail", s.initFail); break;
        case PellMessage::LoginSuccess: handedTo = hand("loginSuccess", s.loginSuccess, m.msg); break;
        case PellMessage::LoginFail: handedTo = hand("loginFail", s.loginFail); break;
        // Accepted with no slot to call; "nothing" keeps it from being logged as unclaimed below.
        case PellMessage::Exit: handedTo = "nothing"; break;
        case PellMessage::PayResult:
            if (auto r = parsePayResult(m.msg, &why)) handedTo = hand("payResult", s.payResult, r->payResult, r->productId, r->orderId);
            else handedTo = bad("pay result");
            break;
        case PellMessage::onRedeemResult:
            if (auto r = parseRedeemResult(m.msg, &why)) handedTo = hand("redeemResult", s.redeemResult, r->propNumber, r->propType, r->msg);
            else handedTo = bad("redeem result");
            break;
        case PellMessage::onResult: handedTo = hand("reward", s.reward, m.msg); break;
        case PellMessage::onResourceResult: handedTo = hand("resourceResult", s.resourceResult, m.msg); break;
        case PellMessage::LogOut: handedTo = hand("logout", s.logout); break;
        case PellMessage::onSwitchAccount: handedTo = hand("switchAccount", s.switchAccount); break;
        case PellMessage::getGameArchive: handedTo = hand("archiveResult", s.archiveResult, m.msg); break;
        // Despite its name, this type carries the blocked-word answer: "true,false" means the
        // request succeeded and no blocked word was found.
        case PellMessage::OnSelectResult:
            if (auto r = parseBlockedWords(m.msg, &why)) handedTo = hand("blockedWordResult", s.blockedWordResult, r->succeeded, r->blocked);
            else handedTo = bad("blocked-word result");
            break;
        case PellMessage::onAdResult:
            if (auto p = parseAdResult(m.msg, &why)) {
                const char* slotName = adSlotName(p->adType);
                // Null means the advert type has no slot at all and the message is dropped; an
                // existing but empty slot goes to hand() and counts as nobody waiting.
                Callback<const AdParams&>* slot = nullptr;
                switch (p->adType) {
                    case AdType::Splash: slot = &s.splashResult; break;
                    case AdType::Banner: slot = &s.bannerResult; break;
                    case AdType::Interstitial: slot = &s.intersResult; break;
                    case AdType::Video: slot = &s.videoResult; break;
                    case AdType::BigNative: slot = &s.bigNativeResult; break;
                    case AdType::FloatIcon: slot = &s.floatIconResult; break;
                    default: break;
                }
                if (!slot) {
                    SdkLog::Warn("[PellSDKCallback] advert result of type " + std::to_string(p->adType) + " dropped: " + shown);
                    handedTo = "dropped: advert type " + std::to_string(p->adType);
                } else {
                    handedTo = hand(slotName, *slot, *p);
                }
            } else {
                handedTo = bad("advert result");
            }
            break;
        case PellMessage::ThirdResult: handedTo = hand("thirdPartyResult", s.thirdPartyResult, m.msg); break;
        default:
            SdkLog::Warn("[PellSDKCallback] message of unknown type " + std::to_string(m.type) + " dropped: " + shown);
            handedTo = "dropped: unknown type " + std::to_string(m.type);
            break;
    }
    // Advert statuses nobody asked for (an advert that loaded) are routine.
    if (handedTo.rfind("nobody", 0) == 0) {
        if (m.type == PellMessage::onAdResult) SdkLog::Always("[PellSDKCallback] " + handedTo + ": " + shown);
        else SdkLog::Warn("[PellSDKCallback] " + handedTo + ": " + shown);
    }
    // A nested message can grow the vector and move its elements, so the entry is found again by
    // index. The bounds test covers a slot that emptied the trace.
    if (entry < manager.trace.received.size()) manager.trace.received[entry].handedTo = handedTo;
}

}  // namespace rs
