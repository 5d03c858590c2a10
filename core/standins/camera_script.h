#pragma once
// Stand-in for the camera controller: remembers the zoom it was asked for.
#include "engine/scene/component.h"

namespace rs::standin {

class CameraScript : public eng::ComponentT<CameraScript> {
public:
    float zoom = 3;        // 0 zoomed in (run), 3 zoomed out (menu)
    bool zoomedIn = false;
    int zoomRequests = 0;

    void Zoom(bool zoomIn, bool /*force*/) {
        zoomedIn = zoomIn;
        zoom = zoomIn ? 0.0f : 3.0f;
        ++zoomRequests;
    }
};

}  // namespace rs::standin

namespace rs {
using CameraScript = standin::CameraScript;
}
