#pragma once
// What a camera sees, as plain numbers: an orthographic view centred on
// `position`, `halfHeight` world units above and below, stretched to the
// screen's aspect. Screen pixels have their origin at the top left, y down;
// world y points up.
#include "engine/math/vec.h"

namespace eng {

struct CameraView {
    Vec2 position;
    float halfHeight = 5;
    Vec2 screen{540, 960};  // pixels

    float aspect() const { return screen.y > 0 ? screen.x / screen.y : 1.0f; }
    float halfWidth() const { return halfHeight * aspect(); }
    float pixelsPerUnit() const { return halfHeight > 0 ? screen.y / (2 * halfHeight) : 1.0f; }

    Vec2 worldToScreen(Vec2 world) const {
        float ppu = pixelsPerUnit();
        return {(world.x - position.x) * ppu + screen.x * 0.5f, screen.y * 0.5f - (world.y - position.y) * ppu};
    }
    Vec2 screenToWorld(Vec2 px) const {
        float ppu = pixelsPerUnit();
        return {position.x + (px.x - screen.x * 0.5f) / ppu, position.y - (px.y - screen.y * 0.5f) / ppu};
    }
    // The visible world rectangle.
    Rect worldBounds() const {
        float hw = halfWidth();
        return {position.x - hw, position.y - halfHeight, 2 * hw, 2 * halfHeight};
    }
};

}  // namespace eng
