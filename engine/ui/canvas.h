#pragma once
// The root of a UI tree. Its rect is the whole screen in canvas units, which
// scale with the screen: with ScaleWithScreenSize a reference resolution maps
// to the screen, matching its width (match 0), its height (1) or a blend in
// between. Canvases draw in (sorting layer, sort order, creation) order; a
// canvas nested in another belongs to its parent unless it overrides sorting.
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/renderable.h"
#include "engine/ui/ui_node.h"

namespace eng::ui {

class Canvas : public ComponentT<Canvas, Renderable> {
public:
    enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };

    // With ScaleWithScreenSize: blend the width and height fits, or take the
    // smaller one so the whole reference rect is always on screen (Expand).
    enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0: width, 1: height (log blend between)
    float constantScaleFactor = 1;
    std::string sortingLayer = "UI";
    int sortOrder = 0;
    bool overrideSorting = false;  // nested canvases only: draw as a layer of its own

    Canvas() = default;
    Canvas(const Canvas& o);  // scratch buffers are not copied

    // Screen pixels per canvas unit (the root canvas's for a nested one), for
    // the current screen (Input's) or a given one.
    float scaleFactor() const;
    float scaleFactor(Vec2 screen) const;
    Vec2 size() const;  // the root canvas's size in canvas units
    Vec2 screenToCanvas(Vec2 screen) const;
    Vec2 canvasToScreen(Vec2 canvas) const;

    bool isRoot() const;          // no enabled canvas above
    Canvas& rootCanvas();
    bool isLayerRoot() const { return isRoot() || overrideSorting; }
    int sortingLayerIndex() const;

    // Draws this canvas's layer (nothing for a nested canvas that does not override sorting).
    void collect(RenderList& list, const CameraView& view) override;

private:
    std::vector<UiNode> scratch_;
};

}  // namespace eng::ui
