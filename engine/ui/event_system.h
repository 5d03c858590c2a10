#pragma once
// Routes pointers to UI components. It listens to Input::pointerEvents (the
// frame's input phase) and sends each pointer to the topmost raycast target
// under it: canvases by (sorting layer, sort order, creation), then hierarchy
// order with later siblings on top. A canvas group that does not block
// raycasts is transparent to pointers. Each pointer is tracked on its own, so
// two fingers press two buttons. One event system per world.
#include <array>

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_node.h"

namespace eng::ui {

class EventSystem : public ComponentT<EventSystem> {
public:
    float dragThreshold = 10;  // pixels a pointer must move before a drag begins

    EventSystem() = default;
    EventSystem(const EventSystem& o) : ComponentT(o), dragThreshold(o.dragThreshold) {}

    // The topmost raycast target under a screen point, or null.
    SceneObject* raycast(Vec2 screen);
    // What a pointer that is down pressed (null when it hit no UI or is not down).
    SceneObject* pressedObject(int pointerId) const;
    bool isPointerOverUi(Vec2 screen) { return raycast(screen) != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    struct Track {
        bool active = false;
        PointerEventData data;
        Ref<Component> press;  // gets down, up and click
        Ref<Component> drag;   // gets the drag events
        Ref<SceneObject> hit;
    };
    void handle(const PointerEvent& e);
    void down(Track& t);
    void move(Track& t);
    void up(Track& t);
    void cancel(Track& t);  // balanced ups and ends when the system goes away
    Track* track(int pointerId, bool create);

    std::array<Track, Input::kMaxPointers> tracks_{};
    UiScene scene_;
    Signal<const PointerEvent&>::Id subscription_ = 0;
};

// The first handler on `obj` or its parents for any of `events` (active and enabled).
Component* findPointerHandler(SceneObject* obj, uint32_t events);

}  // namespace eng::ui
