/*
 * Turns raw pointer events into presses, clicks and drags on UI components. handle finds the
 * pointer's Track, refreshes its data and passes it to down, move or up. down fixes the hit object
 * and the components that take the press and the drag; later events go to those, even once the
 * pointer has left them. up and cancel reset the Track, which frees it for another pointer.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

namespace {
// Resolves the reference at the moment of use: a component that is gone, inactive or no pointer
// handler gives null, and callers skip it.
PointerHandler* handlerOf(const Ref<Component>& c) {
    Component* comp = c.get();
    return comp && comp->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(comp) : nullptr;
}
}  // namespace

Component* findPointerHandler(SceneObject* obj, uint32_t events) {
    // The nearest object wins, and one matching event bit is enough, so a press on a label inside
    // a button reaches the button.
    for (SceneObject* o = obj; o; o = o->parentObject())
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled() && !c->isPendingDestroy() &&
                                                                 (h->handledPointerEvents() & events))
                return c.get();
    return nullptr;
}

void EventSystem::onEnable() {
    subscription_ = world().input().pointerEvents.add([this](const PointerEvent& e) { handle(e); });
}

void EventSystem::onDisable() {
    world().input().pointerEvents.remove(subscription_);
    subscription_ = 0;
    for (Track& t : tracks_)
        if (t.active) cancel(t);
}

SceneObject* EventSystem::raycast(Vec2 screen) {
    const Vec2 size = world().input().screenSize();
    collectUiScene(world(), size, scene_);
    // Later nodes lie on top, so the search runs backwards; the test before the decrement also
    // copes with an empty list.
    for (size_t i = scene_.nodes.size(); i-- > 0;) {
        const UiNode& n = scene_.nodes[i];
        if (n.graphic->raycastTarget && n.blocksRaycasts && n.hit(n.toCanvas(screen, size.y))) return n.object;
    }
    return nullptr;
}

SceneObject* EventSystem::pressedObject(int pointerId) const {
    for (const Track& t : tracks_)
        if (t.active && t.data.pointerId == pointerId) return t.hit.get();
    return nullptr;
}

EventSystem::Track* EventSystem::track(int pointerId, bool create) {
    for (Track& t : tracks_)
        if (t.active && t.data.pointerId == pointerId) return &t;
    if (!create) return nullptr;
    for (Track& t : tracks_)
        if (!t.active) return &t;
    return nullptr;
}

void EventSystem::handle(const PointerEvent& e) {
    // Only a Down may claim a free slot. Moves and ups of untracked pointers are dropped, as is a
    // Down when all slots are taken.
    Track* t = track(e.id, e.phase == PointerPhase::Down);
    if (!t) return;
    t->data.pointerId = e.id;
    t->data.primary = e.primary;
    t->data.screen = e.screen;
    t->data.delta = e.delta;
    switch (e.phase) {
        case PointerPhase::Down: down(*t); break;
        case PointerPhase::Move: move(*t); break;
        case PointerPhase::Up: up(*t); break;
    }
}

void EventSystem::down(Track& t) {
    t.active = true;
    t.data.pressScreen = t.data.screen;
    t.data.delta = {0, 0};
    t.data.dragging = false;
    t.data.eligibleForClick = true;
    SceneObject* hit = raycast(t.data.screen);
    t.hit = hit;
    t.data.pressedObject = hit;
    t.press = findPointerHandler(hit, kPointerDown | kPointerClick);
    // Looked up separately from the press, so a button can take the press while a scroll above it
    // in the hierarchy takes the drag.
    t.drag = findPointerHandler(hit, kDragEvents);
    if (PointerHandler* h = handlerOf(t.press); h && (h->handledPointerEvents() & kPointerDown)) h->onPointerDown(t.data);
}

void EventSystem::move(Track& t) {
    t.data.pressedObject = t.hit.get();
    PointerHandler* drag = handlerOf(t.drag);
    if (!drag) return;
    if (!t.data.dragging) {
        // Measured from the press point, not per event: with a threshold of 10, moving 6 across
        // and 8 down starts the drag.
        if ((t.data.screen - t.data.pressScreen).magnitude() < dragThreshold) return;
        t.data.dragging = true;
        if (drag->handledPointerEvents() & kBeginDrag) drag->onBeginDrag(t.data);
    }
    // Resolved again because onBeginDrag may have disabled or destroyed the handler.
    if ((drag = handlerOf(t.drag)) && (drag->handledPointerEvents() & kDrag)) drag->onDrag(t.data);
    // A drag handler that took the press over (a scroll that moved too far) ends it: the
    // pressed element gets its up now and no click later.
    if (!t.data.eligibleForClick && t.press) {
        if (PointerHandler* p = handlerOf(t.press); p && (p->handledPointerEvents() & kPointerUp)) p->onPointerUp(t.data);
        // With the reference empty, up() finds no press handler, so no second up follows.
        t.press.reset();
    }
}

void EventSystem::up(Track& t) {
    t.data.pressedObject = t.hit.get();
    PointerHandler* press = handlerOf(t.press);
    if (press && (press->handledPointerEvents() & kPointerUp)) press->onPointerUp(t.data);
    if (press && t.data.eligibleForClick && (press->handledPointerEvents() & kPointerClick)) {
        // A click needs the release over the element that took the press.
        Component* under = findPointerHandler(raycast(t.data.screen), kPointerDown | kPointerClick);
        // The press is resolved once more because onPointerUp may have disabled it.
        if (under && Ref<Component>(under) == t.press && handlerOf(t.press)) press->onPointerClick(t.data);
    }
    if (t.data.dragging)
        if (PointerHandler* drag = handlerOf(t.drag); drag && (drag->handledPointerEvents() & kEndDrag)) drag->onEndDrag(t.data);
    t = Track{};
}

// Ends the press and any drag as up() does, but never sends a click.
void EventSystem::cancel(Track& t) {
    if (PointerHandler* press = handlerOf(t.press); press && (press->handledPointerEvents() & kPointerUp))
        press->onPointerUp(t.data);
    if (t.data.dragging)
        if (PointerHandler* drag = handlerOf(t.drag); drag && (drag->handledPointerEvents() & kEndDrag)) drag->onEndDrag(t.data);
    t = Track{};
}

}  // namespace eng::ui
