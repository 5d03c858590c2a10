#pragma once
// Shared observers of every advert of a kind: one handler each for banners,
// videos, interstitials, big natives and float icons. The channel invokes
// them as adverts are shown, fail, are clicked and close; game code may
// subscribe to watch them all.
#include <string>

#include "engine/core/signal.h"

namespace rs {

class ADResultHandler {
public:
    explicit ADResultHandler(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    eng::Signal<> OnShowSuccess;
    eng::Signal<> OnShowFail;
    eng::Signal<> OnAdClicked;
    eng::Signal<> OnAdClosed;

    void InvokeOnShowSuccess() { OnShowSuccess(); }
    void InvokeOnShowFail() { OnShowFail(); }
    void InvokeOnAdClicked() { OnAdClicked(); }
    void InvokeOnAdClosed() { OnAdClosed(); }

private:
    std::string name_;
};

// The five handlers, for the whole process.
class OrvaneADListener {
public:
    static ADResultHandler& BannerHandler();
    static ADResultHandler& VideoHandler();
    static ADResultHandler& InterHandler();
    static ADResultHandler& BigNativeHandler();
    static ADResultHandler& FloatIconHandler();
};

}  // namespace rs
