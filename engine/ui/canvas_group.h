#pragma once
// Settings for a whole subtree: alpha multiplies down the tree; a
// non-interactable group disables the selectables below it; a group that
// does not block raycasts lets pointers through to whatever is underneath.
#include "engine/scene/component.h"

namespace eng::ui {

class CanvasGroup : public ComponentT<CanvasGroup> {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // start afresh: the groups above do not count

    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }

private:
    float alpha_ = 1;
};

}  // namespace eng::ui
