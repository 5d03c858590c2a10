/*
 * Routes one PlatformEvent to the matching Input call by its kind. A Resize carries the new size
 * in position, and Quit leaves Input untouched, so whoever polls the events has to watch for it.
 */
#include "engine/platform/platform.h"

namespace eng {

void applyPlatformEvent(Input& input, const PlatformEvent& e) {
    switch (e.kind) {
        case PlatformEvent::Kind::PointerDown: input.pointerDown(e.pointer, e.position); break;
        case PlatformEvent::Kind::PointerMove: input.pointerMove(e.pointer, e.position); break;
        case PlatformEvent::Kind::PointerUp: input.pointerUp(e.pointer, e.position); break;
        case PlatformEvent::Kind::KeyDown: input.keyDown(e.key); break;
        case PlatformEvent::Kind::KeyUp: input.keyUp(e.key); break;
        case PlatformEvent::Kind::Resize: input.setScreenSize(e.position); break;
        case PlatformEvent::Kind::Quit: break;
    }
}

}  // namespace eng
