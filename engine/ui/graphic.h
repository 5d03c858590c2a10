#pragma once
// Something a canvas draws and the event system can hit: an Image or a Text.
// The drawn colour is color × tint × the canvas groups' alpha; the tint is
// the selectables' (button state) channel, so colour tweens and state
// transitions do not fight.
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace eng {
class RenderList;
}

namespace eng::ui {

struct UiNode;
struct UiDrawContext;

class Graphic : public Component {
public:
    bool raycastTarget = true;  // false: pointers pass through

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }

    // Adds the graphic's quads: the one drawing function of each element type.
    virtual void draw(const UiNode& node, const UiDrawContext& ctx, RenderList& list) = 0;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
};

}  // namespace eng::ui
