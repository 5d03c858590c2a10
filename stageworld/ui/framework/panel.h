#pragma once
// The stage world's interface framework: panels opened and closed by a
// manager that keeps a stack under a root panel, popups over them, counters
// that move from one value to another, and gauges made of bars.
#include <string>

#include "engine/scene/component.h"

namespace sw {

class UIManager;

class Panel : public eng::Component {
public:
    std::string panelName;

    UIManager* manager() const;
    bool isOpen() const;
    // The back key on this panel: true lets the manager go back.
    virtual bool BackAction() { return true; }

protected:
    friend class UIManager;
    eng::Ref<eng::Component> m_manager;
};

}  // namespace sw
