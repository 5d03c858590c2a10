#pragma once
// The frame's draw list. Anything that draws (sprites, particles, text, the
// UI toolkit) adds textured quads here; the renderer sorts them by
// (sorting layer, order, insertion) and batches runs that share texture,
// blend mode, space and clip into one SDL_RenderGeometry call.
//
// For the UI toolkit, a typical quad in screen pixels:
//
//     DrawItem q;
//     q.texture = sprite.texture.get();          // or nullptr for a solid colour
//     q.setRect({x, y, w, h});                   // pixels, top left origin, y down
//     q.setUv(sprite.uvMin(), sprite.uvMax());
//     q.color = tint;
//     q.space = DrawSpace::Screen;
//     q.sortingLayer = SortingLayers::indexOf("UI");
//     q.order = canvasOrder;
//     q.setClip(maskRect);                        // optional, screen pixels
//     list.add(q);
//
// Submit from a component derived from Renderable (engine/render/renderable.h):
// its collect() is called once per rendered frame. The list keeps its
// capacity between frames, so steady-state frames do not allocate.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace eng {

class Texture;

enum class BlendMode : uint8_t { Alpha, Additive };
// World: world units, the camera maps them to pixels. Screen: pixels.
enum class DrawSpace : uint8_t { World, Screen };

struct DrawItem {
    const Texture* texture = nullptr;  // null draws a solid colour; must outlive the frame
    Vec2 corners[4];                   // top left, top right, bottom right, bottom left
    Vec2 uvMin{0, 0}, uvMax{1, 1};     // texture coordinates of the top-left and bottom-right corners
    Color color = Color::white();      // multiplies the texture
    int sortingLayer = 1;              // SortingLayers index ("Default")
    int order = 0;                     // within the layer, higher draws later
    BlendMode blend = BlendMode::Alpha;
    DrawSpace space = DrawSpace::World;
    bool pixelSnap = false;            // round corners to whole screen pixels
    bool clipped = false;
    Rect clip;                         // screen pixels, when clipped

    // Axis-aligned rectangle. World: (x, y) is the bottom-left corner, y up.
    // Screen: (x, y) is the top-left corner, y down.
    void setRect(Rect r);
    void setUv(Vec2 topLeft, Vec2 bottomRight) { uvMin = topLeft; uvMax = bottomRight; }
    void setClip(Rect screenRect) { clipped = true; clip = screenRect; }
};

class RenderList {
public:
    void clear();
    // Copies the item and stamps its insertion index.
    void add(const DrawItem& item);
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const DrawItem& operator[](size_t i) const { return items_[i]; }

    // Draw order: indexes into the items, sorted by (sorting layer, order, insertion).
    const std::vector<uint32_t>& sorted();

private:
    std::vector<DrawItem> items_;
    std::vector<uint32_t> order_;
    bool sortedValid_ = false;
};

}  // namespace eng
