#pragma once
// Automation: once start-up is done and the menu is up, taps the menu's real
// play button through the input, as a finger would (so the energy check, the
// interface's switch to its in-game layout and the start event all happen as
// in play). With `everyMenu` it taps again each time the menu comes back.
#include "engine/scene/component.h"

namespace rs {

class AutoStart : public eng::ComponentT<AutoStart> {
public:
    static constexpr const char* kPlayButton = "btn_play";

    bool everyMenu = false;
    int taps() const { return taps_; }

    void onUpdate() override;

private:
    int taps_ = 0;
    bool waitingForMenu_ = true;
};

}  // namespace rs
