#pragma once
// Small helpers the interface's scene builders lay out their objects with:
// canvases that keep the whole 1080 x 1920 design on screen, rects placed by
// an anchor point, images, labels with a soft shadow, and pressable buttons.
// Units are canvas units of the design (1080 wide, 1920 high, y up).
#include <string>

#include "engine/math/vec.h"
#include "engine/ui/text.h"

namespace eng {
class SceneObject;
class World;
namespace ui {
class Image;
class CanvasGroup;
}  // namespace ui
}  // namespace eng

namespace rs {

class CustomButton;

namespace uib {

inline constexpr eng::Vec2 kDesign{1080, 1920};

// Anchor points of the parent rect, also the pivot of what is placed there.
inline constexpr eng::Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f},
    kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

// A root canvas at a sort order, whose children see the design rect. It is
// made inactive, so everything under it is wired before any hook runs.
eng::SceneObject& canvas(eng::World& w, eng::SceneObject* parent, const std::string& name, int sortOrder);
// A rect of `size` at `anchor` of the parent, offset by `position`.
eng::SceneObject& rect(eng::World& w, eng::SceneObject& parent, const std::string& name, eng::Vec2 anchor,
                       eng::Vec2 size, eng::Vec2 position = {0, 0});
// A rect filling the parent.
eng::SceneObject& fill(eng::World& w, eng::SceneObject& parent, const std::string& name);
// A rect spanning the parent's width at its top or bottom, `height` tall.
eng::SceneObject& band(eng::World& w, eng::SceneObject& parent, const std::string& name, bool top, float height,
                       float offset = 0);
eng::ui::CanvasGroup& group(eng::SceneObject& o);

eng::ui::Image& image(eng::World& w, eng::SceneObject& parent, const std::string& name, const std::string& sprite,
                      eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position = {0, 0},
                      eng::Color color = eng::Color::white());
// The same, drawn nine-sliced.
eng::ui::Image& panel(eng::World& w, eng::SceneObject& parent, const std::string& name, const std::string& sprite,
                      eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position = {0, 0},
                      eng::Color color = eng::Color::white());
// A bar: a sliced track and a fill `shrink` smaller than the track that
// grows from the left, for a slider on `object` or a fill amount.
struct FillBar {
    eng::SceneObject& object;
    eng::ui::Image& fill;
};
FillBar fillBar(eng::World& w, eng::SceneObject& parent, const std::string& name, eng::Vec2 anchor,
                        eng::Vec2 size, eng::Vec2 position, float shrink,
                        const std::string& fillSprite = "ui_bar_fill");
// A full-size image of the parent, for backdrops; pointers pass unless `blocks`.
eng::ui::Image& backdrop(eng::World& w, eng::SceneObject& parent, const std::string& name, eng::Color color,
                         bool blocks = false);

struct LabelStyle {
    float size = 48;
    eng::Color color = eng::Color::white();
    eng::ui::Text::Align align = eng::ui::Text::Align::Center;
    bool shadow = true;
};
eng::ui::Text& label(eng::World& w, eng::SceneObject& parent, const std::string& name, const std::string& text,
                     eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position, const LabelStyle& style);
inline LabelStyle style(float size, eng::Color color = eng::Color::white(),
                        eng::ui::Text::Align align = eng::ui::Text::Align::Center) {
    return {size, color, align, true};
}

// A pressable image that shrinks while pressed; `repeat` repeats while held.
CustomButton& button(eng::World& w, eng::SceneObject& parent, const std::string& name, const std::string& sprite,
                     eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 position = {0, 0}, bool sliced = true,
                     bool repeat = false);

eng::Color hex(const char* rgb);

}  // namespace uib
}  // namespace rs
