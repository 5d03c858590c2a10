#pragma once
// The computed state of UI objects: rect, clip, group alpha and flags, and
// sorting keys. The event system raycasts and canvases draw from these; they
// are rebuilt from the scene whenever needed, so nothing goes stale.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"
#include "engine/ui/rect_transform.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace eng::ui {

class Canvas;
class Graphic;

struct UiNode {
    SceneObject* object = nullptr;
    RectTransform* rectTransform = nullptr;  // null: the object takes its parent's rect
    Graphic* graphic = nullptr;              // the enabled graphic on the object, if any
    UiSpace space;                           // layout of the object (its children lay out in space.rect)
    Rect rect;                               // canvas units, scale included
    bool clipped = false;
    Rect clip;                               // canvas units, from the masks above
    float alpha = 1;                         // canvas groups multiplied
    bool interactable = true;                // every canvas group above allows interaction
    bool blocksRaycasts = true;              // every canvas group above blocks
    Canvas* layerCanvas = nullptr;           // the canvas whose layer draws this node
    float scaleFactor = 1;                   // screen pixels per canvas unit
    // Sorting: back to front by (sortingLayer, sortOrder, layerIndex, index).
    int sortingLayer = 0;
    int sortOrder = 0;
    uint32_t layerIndex = 0;
    uint32_t index = 0;

    Vec2 toCanvas(Vec2 screen, float screenHeight) const {
        return {screen.x / scaleFactor, (screenHeight - screen.y) / scaleFactor};
    }
    bool hit(Vec2 canvasPoint) const {
        return rect.contains(canvasPoint) && (!clipped || clip.contains(canvasPoint));
    }
};

// The node of one object, resolved up its parents (for any object inside a canvas).
UiNode resolveNode(const SceneObject& obj, Vec2 screen);

// Nodes with a graphic in one canvas layer, in hierarchy order (later siblings later).
void collectLayer(Canvas& layerRoot, Vec2 screen, uint32_t layerIndex, std::vector<UiNode>& out);

// Every layer of the world, sorted back to front. `canvases` is scratch.
struct UiScene {
    std::vector<UiNode> nodes;
    std::vector<Canvas*> canvases;
};
void collectUiScene(World& world, Vec2 screen, UiScene& out);

}  // namespace eng::ui
