#pragma once
// What the event system tells UI components about pointers. A component
// that wants pointer events also derives from PointerHandler and says which
// events it handles; each event goes to the first handler for it on the hit
// object or its parents.
#include <cstdint>

#include "engine/math/vec.h"

namespace eng {
class SceneObject;
}

namespace eng::ui {

enum PointerEvents : uint32_t {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kBeginDrag = 1u << 3,
    kDrag = 1u << 4,
    kEndDrag = 1u << 5,
    kDragEvents = kBeginDrag | kDrag | kEndDrag,
};

struct PointerEventData {
    int pointerId = 0;
    bool primary = true;        // the first pointer down while no other was
    Vec2 screen;                // pixels, origin top left
    Vec2 pressScreen;           // where it went down
    Vec2 delta;                 // pixels since the pointer's previous event
    bool dragging = false;
    bool eligibleForClick = true;  // a handler may clear it: the release will not click
    SceneObject* pressedObject = nullptr;  // the raycast target hit by the press
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual uint32_t handledPointerEvents() const = 0;
    // Down goes to the press target; Up to the same target wherever the pointer is;
    // Click when the release is over the press target and the press is still eligible.
    virtual void onPointerDown(PointerEventData&) {}
    virtual void onPointerUp(PointerEventData&) {}
    virtual void onPointerClick(PointerEventData&) {}
    // Drags go to the drag target found at the press, once the pointer moved past the threshold.
    virtual void onBeginDrag(PointerEventData&) {}
    virtual void onDrag(PointerEventData&) {}
    virtual void onEndDrag(PointerEventData&) {}
};

}  // namespace eng::ui
