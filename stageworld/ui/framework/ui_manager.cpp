/*
 * Keeps the registered panels, a stack of open ones and a single popup, and shows or hides them by
 * switching their scene objects on and off. Panels must be added before they can be opened by
 * name. The back key, read in onUpdate, asks the popup first and then the top panel, through
 * BackAction.
 */
#include "stageworld/ui/framework/ui_manager.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/shell/scene_manager_base.h"
#include "stageworld/ui/framework/panel.h"

namespace sw {

UIManager* Panel::manager() const { return dynamic_cast<UIManager*>(m_manager.get()); }
bool Panel::isOpen() const { return sceneObject().activeSelf(); }

void UIManager::onCreate() { current = this; }

void UIManager::onDestroy() {
    // A newer manager may have taken over current already, and must keep it.
    if (current.get() == this) current = nullptr;
}

void UIManager::add(Panel& panel) {
    panel.m_manager = this;
    m_panels.emplace_back(&panel);
}

Panel* UIManager::find(const std::string& name) const {
    for (const auto& p : m_panels)
        if (p && p->panelName == name) return p.get();
    return nullptr;
}

void UIManager::show(Panel* p, bool on) {
    if (p) p->sceneObject().setActive(on);
}

void UIManager::OpenPanel(const std::string& name, bool root) {
    Panel* p = find(name);
    // An unknown name leaves the stack as it was.
    if (!p) return;
    if (root) {
        for (auto& s : m_stack) show(s.get(), false);
        m_stack.clear();
    } else if (Panel* top = currentPanel()) {
        if (top == p) return;
        show(top, false);
    }
    m_stack.emplace_back(p);
    show(p, true);
    onPanelOpened(name);
}

void UIManager::Back() {
    if (Panel* pop = currentPopup()) {
        if (pop->BackAction()) ClosePopup();
        return;
    }
    Panel* top = currentPanel();
    // BackAction runs before the stack size is tested, so a root panel still gets the key and can
    // act on it, though it is not popped.
    if (!top || !top->BackAction() || m_stack.size() < 2) return;
    show(top, false);
    m_stack.pop_back();
    if (Panel* under = currentPanel()) {
        show(under, true);
        onPanelOpened(under->panelName);
    }
}

Panel* UIManager::currentPanel() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }

std::string UIManager::currentPanelName() const {
    const Panel* p = currentPanel();
    return p ? p->panelName : std::string();
}

void UIManager::OpenPopup(const std::string& name) {
    // The old popup closes before the lookup, so an unknown name still leaves no popup.
    ClosePopup();
    if (Panel* p = find(name)) {
        m_popup = p;
        show(p, true);
    }
}

void UIManager::ClosePopup() {
    if (Panel* p = m_popup.get()) show(p, false);
    m_popup = nullptr;
}

Panel* UIManager::currentPopup() const { return m_popup.get(); }

ASceneManager* UIManager::sceneManager() const { return dynamic_cast<ASceneManager*>(m_sceneManager.get()); }
void UIManager::setSceneManager(ASceneManager* s) { m_sceneManager = s; }

void UIManager::onUpdate() {
    if (world().input().backPressed()) Back();
}

}  // namespace sw
