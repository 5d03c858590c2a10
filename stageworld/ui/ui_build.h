#pragma once
// Small builders for the stage world's panels: elements placed in canvas
// units (the canvas is 1080 wide, y up, origin at the bottom left), images,
// labels and buttons with a label.
#include <string>

#include "engine/math/vec.h"
#include "engine/ui/text.h"

namespace eng {
class SceneObject;
}
namespace eng::ui {
class Button;
class Image;
class RectTransform;
}  // namespace eng::ui

namespace sw::ui {

// Anchor points of the parent (0..1 each axis).
inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};
inline constexpr eng::Vec2 kTop{0.5f, 1};
inline constexpr eng::Vec2 kBottom{0.5f, 0};
inline constexpr eng::Vec2 kTopLeft{0, 1};
inline constexpr eng::Vec2 kTopRight{1, 1};

struct Place {
    eng::Vec2 anchor = kCentre;
    eng::Vec2 size{100, 100};
    eng::Vec2 position{0, 0};
};

eng::SceneObject& element(eng::SceneObject& parent, const std::string& name, Place p);
eng::SceneObject& stretched(eng::SceneObject& parent, const std::string& name);
// A sprite, or a solid rectangle of `color` when `sprite` is empty; it lets
// pointers through unless told otherwise.
eng::ui::Image& image(eng::SceneObject& parent, const std::string& name, const std::string& sprite, Place p,
                      eng::Color color = eng::Color::white());
eng::ui::Text& label(eng::SceneObject& parent, const std::string& name, const std::string& text, float fontSize,
                     Place p, eng::Color color = eng::Color::white(),
                     eng::ui::Text::Align align = eng::ui::Text::Align::Center);
// A sliced sprite button with a centred label.
eng::ui::Button& button(eng::SceneObject& parent, const std::string& name, const std::string& sprite,
                        const std::string& text, float fontSize, Place p);

// The label of a button made by `button`.
eng::ui::Text* buttonLabel(eng::ui::Button& b);

}  // namespace sw::ui
