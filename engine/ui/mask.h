#pragma once
// Clips everything below this object (drawing and pointer hits) to its rect.
// The object's own graphic is the mask's shape and is drawn when
// showMaskGraphic is set.
#include "engine/scene/component.h"

namespace eng::ui {

class Mask : public ComponentT<Mask> {
public:
    bool showMaskGraphic = true;
};

}  // namespace eng::ui
