/*
 * Converts each SDL event into at most one PlatformEvent. Mouse and fingers share the pointer ids:
 * mouseDown_ and slots_ together decide who holds id 0, and whichever went down first keeps it
 * until release. A finger claims a slot on down, is looked up on motion and gives the slot back on
 * up, so events must be passed in the order SDL delivered them.
 */
#include "engine/platform/sdl_event_translator.h"

namespace eng {

std::optional<Key> keyFromScancode(SDL_Scancode sc) {
    // The offset arithmetic needs Key to keep A to Z, Num1 to Num9 and F1 to F12 consecutive, as
    // SDL does: scancode C is A + 2 and becomes Key::A + 2.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return Key(int(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return Key(int(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return Key(int(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        // SDL numbers 0 after 9, so it falls outside the 1 to 9 range above.
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        default: return std::nullopt;
    }
}

int SdlEventTranslator::pointerForFinger(SDL_FingerID finger) const {
    // A freed slot keeps its old finger id, hence the test of used. A finger that never got a slot
    // yields -1, and its motion and release are dropped.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].used && slots_[i].finger == finger) return int(i);
    return -1;
}

int SdlEventTranslator::allocatePointer(SDL_FingerID finger) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Id 0 is off limits while the mouse button is held: the first finger then gets 1.
        if (slots_[i].used || (i == 0 && mouseDown_)) continue;
        slots_[i] = {true, finger};
        return int(i);
    }
    return -1;  // more fingers than pointers: ignored
}

void SdlEventTranslator::translate(const SDL_Event& e, Vec2 windowSize, std::vector<PlatformEvent>& out) {
    PlatformEvent pe;
    switch (e.type) {
        case SDL_QUIT:
            pe.kind = PlatformEvent::Kind::Quit;
            out.push_back(pe);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return;
            auto k = keyFromScancode(e.key.keysym.scancode);
            if (!k) return;
            pe.kind = e.type == SDL_KEYDOWN ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
            pe.key = *k;
            out.push_back(pe);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL_TOUCH_MOUSEID marks mouse events made from touches, which would report a finger
            // twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // A press while a finger holds id 0 is dropped with mouseDown_ still false, so its
            // release is dropped here too.
            if (down == mouseDown_ || (down && slots_[0].used)) return;
            mouseDown_ = down;
            pe.kind = down ? PlatformEvent::Kind::PointerDown : PlatformEvent::Kind::PointerUp;
            pe.pointer = 0;
            pe.position = {float(e.button.x), float(e.button.y)};
            out.push_back(pe);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
            pe.kind = PlatformEvent::Kind::PointerMove;
            pe.pointer = 0;
            pe.position = {float(e.motion.x), float(e.motion.y)};
            out.push_back(pe);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = e.type == SDL_FINGERDOWN ? allocatePointer(e.tfinger.fingerId) : pointerForFinger(e.tfinger.fingerId);
            if (id < 0) return;
            pe.kind = e.type == SDL_FINGERDOWN   ? PlatformEvent::Kind::PointerDown
                      : e.type == SDL_FINGERUP ? PlatformEvent::Kind::PointerUp
                                               : PlatformEvent::Kind::PointerMove;
            pe.pointer = id;
            // An x of 0.5 in a 540 wide window becomes 270.
            pe.position = {e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y};
            if (e.type == SDL_FINGERUP) slots_[size_t(id)].used = false;
            out.push_back(pe);
            return;
        }
        default: return;
    }
}

}  // namespace eng
