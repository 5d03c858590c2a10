#pragma once
// Turns SDL events into PlatformEvents: the left mouse button is pointer 0,
// each finger takes the lowest free pointer id, Escape and the Android back
// key become Key::Back, other keys map to eng::Key (unmapped keys and key
// repeats are dropped). Kept apart from the window so it can be tested with
// hand-made SDL events.
#include <array>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/platform/platform.h"

namespace eng {

std::optional<Key> keyFromScancode(SDL_Scancode sc);

class SdlEventTranslator {
public:
    // `windowSize` in pixels scales finger positions (SDL gives them in 0..1).
    void translate(const SDL_Event& e, Vec2 windowSize, std::vector<PlatformEvent>& out);

private:
    int pointerForFinger(SDL_FingerID finger) const;
    int allocatePointer(SDL_FingerID finger);

    struct Slot {
        bool used = false;
        SDL_FingerID finger = 0;
    };
    std::array<Slot, Input::kMaxPointers> slots_{};
    bool mouseDown_ = false;
};

}  // namespace eng
