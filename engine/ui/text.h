#pragma once
// A label: plain or rich text (<color>, <b>, <sprite name="...">), laid out
// and drawn by engine/text. The font size is in canvas units; the layout is
// redone only when the string, size, wrap width or style change (colour,
// alpha and scale changes only move or tint the quads). Rich-text colours
// are multiplied by the label's colour. Labels let pointers through by
// default, so a label on a button never steals its press.
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

class Text : public ComponentT<Text, Graphic> {
public:
    enum class Align : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    Text() { raycastTarget = false; }

    Align alignment = Align::Center;
    bool richText = true;
    bool wrap = true;  // wrap at the rect's width
    float lineSpacing = 1;
    // A copy of the text drawn first, offset (canvas units) in this colour:
    // keeps a label readable over any background. Off while transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{3, -4};

    const std::string& text() const { return text_; }
    void setText(std::string_view t) { text_ = t; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s > 1 ? s : 1; }

    // Unwrapped block size in canvas units.
    Vec2 preferredSize();

    void draw(const UiNode& node, const UiDrawContext& ctx, RenderList& list) override;

private:
    const TextLayout& layoutFor(int pixelSize, float wrapPixels);
    std::string text_;
    float fontSize_ = 36;
    // Cache of the last layout and what it was made from.
    TextLayout layout_;
    std::string laidText_;
    TextStyle laidStyle_;
    bool laidOut_ = false;
};

}  // namespace eng::ui
