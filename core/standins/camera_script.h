#pragma once
// Stand-in for the camera controller: remembers the zoom and the shakes it was
// asked for.
#include "engine/scene/component.h"

namespace rs::standin {

class CameraScript : public eng::ComponentT<CameraScript> {
public:
    float zoom = 3;        // 0 zoomed in (run), 3 zoomed out (menu)
    bool zoomedIn = false;
    int zoomRequests = 0;
    int shakeRequests = 0;

    void Zoom(bool zoomIn, bool /*force*/) {
        zoomedIn = zoomIn;
        zoom = zoomIn ? 0.0f : 3.0f;
        ++zoomRequests;
    }
    void Shake(float /*time*/, float /*strength*/) { ++shakeRequests; }
};

}  // namespace rs::standin

namespace rs {
using CameraScript = standin::CameraScript;
}
