#pragma once
// Opens one panel at a time over a root panel, and one popup at a time over
// the panels; the back key goes to the popup, then to the panel on top.
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace sw {

class Panel;
class ASceneManager;

class UIManager : public eng::ComponentT<UIManager> {
public:
    static inline eng::Ref<UIManager> current;
    eng::Signal<const std::string&> onPanelOpened;

    void add(Panel& panel);
    Panel* find(const std::string& name) const;
    template <class T>
    T* get() const {
        for (const auto& p : m_panels)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }

    // Opens `name` over the current panel, or as the only one with `root`.
    void OpenPanel(const std::string& name, bool root = false);
    // Asks the panel on top whether it may go; then shows the one under it.
    void Back();
    Panel* currentPanel() const;
    std::string currentPanelName() const;

    // A popup is a panel shown over the others; one at a time.
    void OpenPopup(const std::string& name);
    void ClosePopup();
    Panel* currentPopup() const;

    ASceneManager* sceneManager() const;
    void setSceneManager(ASceneManager* s);

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void show(Panel* p, bool on);
    std::vector<eng::Ref<Panel>> m_panels;
    std::vector<eng::Ref<Panel>> m_stack;  // bottom: the root panel
    eng::Ref<Panel> m_popup;
    eng::Ref<eng::Component> m_sceneManager;
};

}  // namespace sw
