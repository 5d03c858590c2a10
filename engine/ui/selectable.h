#pragma once
// Base of the interactive widgets (Button, Slider): the interactable flag,
// which canvas groups above can veto, and a colour transition on a target
// graphic (normal, pressed, dimmed when not interactable).
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

struct SelectableColors {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // null: the graphic on this object
    SelectableColors colors;

    // Own flag and every enabled canvas group above (up to one that ignores its parents).
    bool isInteractable() const;

    void onEnable() override { applyTransition(); }
    void onLateUpdate() override { applyTransition(); }

protected:
    virtual bool showsPressed() const { return false; }
    void applyTransition();
};

}  // namespace eng::ui
