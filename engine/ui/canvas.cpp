/*
 * Works out how many screen pixels one canvas unit covers, converts points between the two spaces,
 * and emits the canvas's graphics for rendering. The outermost enabled canvas decides the scale,
 * so nested canvases share its units. Drawing first gathers nodes into a reused scratch list, then
 * draws them in list order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_draw.h"

namespace eng::ui {

// Copies the settings only; scratch_ is left out because collect() refills it on every call.
Canvas::Canvas(const Canvas& o)
    : ComponentT(o), scaleMode(o.scaleMode), screenMatchMode(o.screenMatchMode), referenceResolution(o.referenceResolution),
      matchWidthOrHeight(o.matchWidthOrHeight), constantScaleFactor(o.constantScaleFactor), sortingLayer(o.sortingLayer),
      sortOrder(o.sortOrder), overrideSorting(o.overrideSorting) {}

bool Canvas::isRoot() const {
    for (const SceneObject* p = sceneObject().parentObject(); p; p = p->parentObject())
        if (const Canvas* c = p->getComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Doesn't stop at the first match: the last enabled canvas met on the way up is the outermost.
Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (const SceneObject* p = sceneObject().parentObject(); p; p = p->parentObject())
        if (Canvas* c = p->getComponent<Canvas>(); c && c->enabled()) root = c;
    return *root;
}

float Canvas::scaleFactor() const { return scaleFactor(world().input().screenSize()); }

float Canvas::scaleFactor(Vec2 screen) const {
    // Recurses once at most, since rootCanvas() and isRoot() apply the same enabled-ancestor test.
    if (!isRoot()) return const_cast<Canvas*>(this)->rootCanvas().scaleFactor(screen);
    float f = constantScaleFactor;
    if (scaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
        screen.x > 0 && screen.y > 0) {
        // Blend in log space, so halfway between a 2x and a 0.5x fit is 1x.
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float lw = std::log2(screen.x / referenceResolution.x);
        const float lh = std::log2(screen.y / referenceResolution.y);
        // For an 800x600 reference on a 1600x600 screen, lw is 1 and lh is 0: Expand gives 1, a
        // match of 0.5 about 1.41.
        f = screenMatchMode == ScreenMatchMode::Expand ? std::exp2(std::min(lw, lh)) : std::exp2(lw + (lh - lw) * m);
    }
    // The positive floor keeps the divisions by this factor finite; a NaN also fails the
    // comparison and lands here.
    return f > 1e-6f ? f : 1e-6f;
}

Vec2 Canvas::size() const {
    const Vec2 screen = world().input().screenSize();
    const float f = scaleFactor(screen);
    return {screen.x / f, screen.y / f};
}

Vec2 Canvas::screenToCanvas(Vec2 screen) const {
    const Vec2 s = world().input().screenSize();
    const float f = scaleFactor(s);
    // Flips y: at height 600 and factor 2, screen y 100 becomes canvas y 250.
    return {screen.x / f, (s.y - screen.y) / f};
}

Vec2 Canvas::canvasToScreen(Vec2 c) const {
    const Vec2 s = world().input().screenSize();
    const float f = scaleFactor(s);
    return {c.x * f, s.y - c.y * f};
}

int Canvas::sortingLayerIndex() const { return SortingLayers::indexOf(sortingLayer); }

void Canvas::collect(RenderList& list, const CameraView& view) {
    if (!isLayerRoot()) return;
    scratch_.clear();
    collectLayer(*this, view.screen, 0, scratch_);
    const UiDrawContext ctx{view.screen};
    for (UiNode& n : scratch_) {
        // Skips only the mask's own graphic; other gathered nodes still draw.
        if (const Mask* m = n.object->getComponent<Mask>(); m && m->enabled() && !m->showMaskGraphic) continue;
        n.graphic->draw(n, ctx, list);
    }
}

}  // namespace eng::ui
