#pragma once
// Shared steps of drawing UI nodes into the renderer's list: canvas units to
// screen pixels, sorting keys, clip and colour.
#include "engine/math/vec.h"
#include "engine/render/render_list.h"

namespace eng::ui {

struct UiNode;
class Graphic;

struct UiDrawContext {
    Vec2 screen;  // output size in pixels
};

// Canvas units (y up) to screen pixels (y down).
Vec2 canvasToScreen(const UiNode& node, const UiDrawContext& ctx, Vec2 canvas);
Rect canvasToScreen(const UiNode& node, const UiDrawContext& ctx, const Rect& canvas);

// A screen-space item with the node's sorting, clip and the graphic's final colour.
DrawItem uiDrawItem(const UiNode& node, const Graphic& graphic, const UiDrawContext& ctx);

// Colour after tint and canvas groups.
Color finalColor(const UiNode& node, const Graphic& graphic);

}  // namespace eng::ui
