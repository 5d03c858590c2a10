/*
 * Converts a resolved node into renderer terms: canvas units to pixels, and sorting keys, colour
 * and clip into a draw item for the caller to complete with corners and texture.
 */
#include "engine/ui/ui_draw.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_node.h"

namespace eng::ui {

Vec2 canvasToScreen(const UiNode& node, const UiDrawContext& ctx, Vec2 c) {
    return {c.x * node.scaleFactor, ctx.screen.y - c.y * node.scaleFactor};
}

Rect canvasToScreen(const UiNode& node, const UiDrawContext& ctx, const Rect& r) {
    // Screen y runs down, so the rect's origin comes from its upper edge: with a screen 1080 high
    // and scale factor 2, yMax 100 becomes 1080 - 200 = 880.
    Vec2 topLeft = canvasToScreen(node, ctx, Vec2{r.x, r.yMax()});
    return {topLeft.x, topLeft.y, r.width * node.scaleFactor, r.height * node.scaleFactor};
}

Color finalColor(const UiNode& node, const Graphic& graphic) {
    Color c = graphic.color() * graphic.tint();
    // Group alpha fades only the alpha channel.
    c.a *= node.alpha;
    return c;
}

DrawItem uiDrawItem(const UiNode& node, const Graphic& graphic, const UiDrawContext& ctx) {
    DrawItem d;
    d.space = DrawSpace::Screen;
    d.sortingLayer = node.sortingLayer;
    d.order = node.sortOrder;
    d.color = finalColor(node, graphic);
    if (node.clipped) d.setClip(canvasToScreen(node, ctx, node.clip));
    return d;
}

}  // namespace eng::ui
