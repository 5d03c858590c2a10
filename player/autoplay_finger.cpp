/*
 * Turns press, drag and lift requests into pointer events, with down_ and screen_ as shared state:
 * a second press, a move or lift with no finger down, and a move to the same spot send nothing.
 */
#include "player/autoplay_finger.h"

#include "engine/input/input.h"

namespace rs {

bool AutoplayFinger::landed(const eng::Input& input) const { return down_ && input.pointer(kPointerId) != nullptr; }

void AutoplayFinger::press(eng::Input& input, eng::Vec2 screen) {
    if (down_) return;
    down_ = true;
    screen_ = screen;
    input.pointerDown(kPointerId, screen);
}

void AutoplayFinger::moveTo(eng::Input& input, eng::Vec2 screen) {
    if (!down_ || screen == screen_) return;
    screen_ = screen;
    input.pointerMove(kPointerId, screen);
}

void AutoplayFinger::lift(eng::Input& input) {
    if (!down_) return;
    down_ = false;
    input.pointerUp(kPointerId, screen_);
}

}  // namespace rs
