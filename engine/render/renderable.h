#pragma once
// Base of every component that draws. The renderer finds the active and
// enabled ones each rendered frame and asks each for its quads.
#include "engine/render/camera_view.h"
#include "engine/render/render_list.h"
#include "engine/scene/component.h"

namespace eng {

class Renderable : public Component {
public:
    // Adds this frame's quads. `view` is the camera the frame is drawn with.
    virtual void collect(RenderList& list, const CameraView& view) = 0;
};

}  // namespace eng
