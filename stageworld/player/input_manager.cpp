/*
 * Turns raw pointer movement into a scaled move for the player. The slide area marks pointers
 * pressed on it, and each update sums the movement of just those into a delta that replaces the
 * last one. The input manager reads that delta on request and multiplies it by the sensitivity in
 * force at that moment.
 */
#include "stageworld/player/input_manager.h"

#include "engine/input/input.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

namespace {
// Used only while there is no application manager to hold the stored setting.
float gSensitivity = 2.2f;
}

void SlideArea::onPointerDown(eng::ui::PointerEventData& e) {
    // Ids outside 0 to 9 and repeated presses are dropped, so each pointer raises the count once.
    if (e.pointerId < 0 || e.pointerId >= int(m_pressed.size()) || m_pressed[size_t(e.pointerId)]) return;
    m_pressed[size_t(e.pointerId)] = true;
    ++m_touchCount;
}

void SlideArea::onPointerUp(eng::ui::PointerEventData& e) {
    if (e.pointerId < 0 || e.pointerId >= int(m_pressed.size()) || !m_pressed[size_t(e.pointerId)]) return;
    m_pressed[size_t(e.pointerId)] = false;
    m_touchCount = m_touchCount > 0 ? m_touchCount - 1 : 0;
}

// A finger still down when the area goes inactive might never report its release here, so all
// presses are forgotten.
void SlideArea::onDisable() {
    m_pressed.fill(false);
    m_touchCount = 0;
    m_delta = {};
}

void SlideArea::onUpdate() {
    // The movement of this frame's drags, in canvas units; handed out once.
    float scale = 1;
    if (auto* rt = sceneObject().getComponent<eng::ui::RectTransform>())
        if (eng::ui::Canvas* c = rt->canvas()) scale = c->scaleFactor();
    // Starts at zero each update, so a frame without drags hands out no movement.
    eng::Vec2 d;
    for (const eng::PointerEvent& e : world().input().frameEvents()) {
        if (e.phase != eng::PointerPhase::Move || e.id < 0 || e.id >= int(m_pressed.size())) continue;
        // Only drags that began on this area count. Moving 30 pixels right at a canvas scale of 2
        // adds 15 units, and several fingers add up.
        if (!m_pressed[size_t(e.id)]) continue;
        // Screen y grows downwards; canvas y upwards.
        d += eng::Vec2{e.delta.x, -e.delta.y} / (scale > 0 ? scale : 1);
    }
    if (horizontalOnly) d.y = 0;
    m_delta = d;
}

float InputManager::sensitivity() {
    // The stored setting, read live: the pause popup's slider applies at once.
    if (ApplicationManager* app = ApplicationManager::instance()) return app->datas().sensitivity();
    return gSensitivity;
}

void InputManager::setSensitivity(float s) {
    if (ApplicationManager* app = ApplicationManager::instance()) app->datas().setSensitivity(s);
    else if (s > 0) gSensitivity = s;
}

void InputManager::remapReferences(const eng::CloneMap& map) { map.remap(m_slideArea); }

void InputManager::onCreate() { eng::claimSingleton(singleton, *this); }

// A copy taken at start; moveDelta reads the live value instead.
void InputManager::onStart() { m_sensitivity = sensitivity(); }

eng::Vec2 InputManager::moveDelta() const {
    const SlideArea* s = m_slideArea.get();
    // With a sensitivity of 2.2, a delta of 15 units becomes 33; without a slide area there is no
    // movement.
    return s ? s->delta() * sensitivity() : eng::Vec2{};
}

bool InputManager::isMoving() const {
    const SlideArea* s = m_slideArea.get();
    return s && s->touchCount() > 0;
}

}  // namespace sw
