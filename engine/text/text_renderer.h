#pragma once
// Text in the world: laid out at `fontSize` pixels and shown at 100 pixels
// per unit times the transform's scale. The layout is redone only when the
// text or its style changes.
#include <string>
#include <string_view>

#include "engine/render/renderable.h"
#include "engine/text/text_layout.h"

namespace eng {

class TextRenderer : public ComponentT<TextRenderer, Renderable> {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view t);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& s);
    void setFontSize(int px);
    void setColor(Color c);
    void setAlign(TextAlign a);
    // Wrap width in world units (0: none).
    void setWrapWidth(float units);
    // Which point of the text block sits on the transform: (0, 0) bottom left, (1, 1) top right.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }

    int sortingLayer() const { return layer_; }
    void setSortingLayer(std::string_view name);
    int sortingOrder() const { return order_; }
    void setSortingOrder(int o) { order_ = o; }

    // Block size in world units (lays out if needed).
    Vec2 size();
    const TextLayout& layout();

    void collect(RenderList& list, const CameraView& view) override;

private:
    std::string text_;
    TextStyle style_;
    Vec2 pivot_{0.5f, 0.5f};
    int layer_ = 1;  // "Default" in the standard list
    int order_ = 0;
    TextLayout layout_;
    bool dirty_ = true;
};

}  // namespace eng
