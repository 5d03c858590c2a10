/*
 * Resolves what each UI object inherits (space, clip, group state, sorting) and lists the drawable
 * ones in draw order. resolveNode answers for one object by recursing up to its root canvas;
 * collectUiScene instead starts at each enabled layer root and lets visit hand every node down to
 * its children, so ancestors are not resolved again for each object. Both build nodes with
 * childNode and so agree. Nodes are snapshots with raw pointers: later changes to the scene need a
 * new collection.
 */
#include "engine/ui/ui_node.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace eng::ui {

namespace {

template <class T>
T* enabledComponent(const SceneObject& o) {
    T* c = o.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

// Rects that do not overlap give zero size instead of a negative one: 0..10 and 20..30 give width
// 0.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UiSpace childSpace(const UiSpace& parent, const RectTransform& rt) {
    UiSpace s;
    s.rect = layoutRect(parent.rect, rt.anchorMin(), rt.anchorMax(), rt.pivot(), rt.anchoredPosition(), rt.sizeDelta());
    // Scale about the pivot: local p maps to pivot + scale * (p - pivot) in the parent's units.
    const Vec2 pivot{s.rect.x + rt.pivot().x * s.rect.width, s.rect.y + rt.pivot().y * s.rect.height};
    const Vec2 k = rt.scale();
    // Chosen so that the pivot stays put: with an unscaled parent, pivot at 50 and scale 2 the
    // offset is 50 - 100 = -50, so local 50 maps to 50 and local 60 to 70.
    s.offset = {parent.offset.x + parent.scale.x * (pivot.x - k.x * pivot.x),
                parent.offset.y + parent.scale.y * (pivot.y - k.y * pivot.y)};
    s.scale = {parent.scale.x * k.x, parent.scale.y * k.y};
    return s;
}

void applyGroup(UiNode& n, const SceneObject& obj) {
    const CanvasGroup* g = enabledComponent<CanvasGroup>(obj);
    if (!g) return;
    // Replaces the inherited state instead of combining with it: alpha 0.5 under a parent of 0.5
    // stays 0.5, not 0.25. An inherited clip still applies.
    if (g->ignoreParentGroups) {
        n.alpha = g->alpha();
        n.interactable = g->interactable;
        n.blocksRaycasts = g->blocksRaycasts;
    } else {
        n.alpha *= g->alpha();
        n.interactable = n.interactable && g->interactable;
        n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
    }
}

void useLayer(UiNode& n, Canvas& c) {
    n.layerCanvas = &c;
    n.sortingLayer = c.sortingLayerIndex();
    n.sortOrder = c.sortOrder;
}

UiNode rootNode(Canvas& c, const SceneObject& obj, Vec2 screen) {
    UiNode n;
    n.object = const_cast<SceneObject*>(&obj);
    n.rectTransform = obj.getComponent<RectTransform>();
    n.graphic = enabledComponent<Graphic>(obj);
    n.scaleFactor = c.scaleFactor(screen);
    // The root's rect is the screen in canvas units: 1920 x 1080 at scale factor 2 is 960 x 540.
    // Its own RectTransform does not affect it.
    n.space.rect = {0, 0, screen.x / n.scaleFactor, screen.y / n.scaleFactor};
    n.rect = n.space.canvasRect();
    useLayer(n, c);
    applyGroup(n, obj);
    return n;
}

UiNode childNode(const UiNode& parent, const SceneObject& obj) {
    // Starts as a copy, so clip, group state and sorting are inherited unless changed below.
    UiNode n = parent;
    n.object = const_cast<SceneObject*>(&obj);
    n.rectTransform = obj.getComponent<RectTransform>();
    n.graphic = enabledComponent<Graphic>(obj);
    // The mask is looked up on the parent, so a masked object clips its descendants but not its
    // own graphic. Nested masks narrow the clip further.
    if (enabledComponent<Mask>(*parent.object)) {
        n.clip = parent.clipped ? intersect(parent.clip, parent.rect) : parent.rect;
        n.clipped = true;
    }
    // An object without a RectTransform keeps its parent's space and so its parent's rect.
    if (n.rectTransform) n.space = childSpace(parent.space, *n.rectTransform);
    n.rect = n.space.canvasRect();
    if (Canvas* c = enabledComponent<Canvas>(obj); c && c->overrideSorting) useLayer(n, *c);
    applyGroup(n, obj);
    return n;
}

// Numbers graphics parent first, then children in order, so children draw over their parents and
// later siblings over earlier ones. A node without a graphic is not listed, but its children are
// still visited.
void visit(const UiNode& node, uint32_t layerIndex, uint32_t& counter, std::vector<UiNode>& out) {
    if (node.graphic) {
        out.push_back(node);
        out.back().layerIndex = layerIndex;
        out.back().index = counter++;
    }
    for (Transform* t : node.object->transform().children()) {
        const SceneObject& child = t->sceneObject();
        if (!child.activeInHierarchy()) continue;
        // A disabled nested canvas hides its whole subtree. One that overrides sorting is skipped
        // so that its nodes are not listed twice when collectLayer starts from it.
        if (const Canvas* c = child.getComponent<Canvas>(); c && (!c->enabled() || c->overrideSorting)) continue;
        visit(childNode(node, child), layerIndex, counter, out);
    }
}

}  // namespace

UiNode resolveNode(const SceneObject& obj, Vec2 screen) {
    if (Canvas* c = enabledComponent<Canvas>(obj); c && c->isRoot()) return rootNode(*c, obj, screen);
    // A disabled canvas, or one that is not a root, is treated as an ordinary child here.
    if (const SceneObject* parent = obj.parentObject()) return childNode(resolveNode(*parent, screen), obj);
    UiNode outside;  // not under any canvas
    outside.object = const_cast<SceneObject*>(&obj);
    outside.rectTransform = obj.getComponent<RectTransform>();
    return outside;
}

void collectLayer(Canvas& layerRoot, Vec2 screen, uint32_t layerIndex, std::vector<UiNode>& out) {
    uint32_t counter = 0;
    // Resolving from the root canvas down gives a nested layer the clip, scale and group alpha of
    // its ancestors, although it is sorted apart from them.
    visit(resolveNode(layerRoot.sceneObject(), screen), layerIndex, counter, out);
}

void collectUiScene(World& world, Vec2 screen, UiScene& out) {
    out.nodes.clear();
    out.canvases.clear();
    world.findAll(out.canvases);
    for (size_t i = 0; i < out.canvases.size(); ++i) {
        Canvas* c = out.canvases[i];
        if (c->enabled() && c->isLayerRoot()) collectLayer(*c, screen, static_cast<uint32_t>(i), out.nodes);
    }
    // Sorting layer and order come first, then the canvas's place in the found list, then
    // traversal order. The last two are unique together, so the unstable sort still gives one
    // fixed order.
    auto key = [](const UiNode& n) { return std::tie(n.sortingLayer, n.sortOrder, n.layerIndex, n.index); };
    std::sort(out.nodes.begin(), out.nodes.end(), [&](const UiNode& a, const UiNode& b) { return key(a) < key(b); });
}

}  // namespace eng::ui
