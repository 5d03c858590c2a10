#pragma once
// The buttons a person could tap now, by their object's name: what input
// scripts' "tap NAME" lines and the report's ui.buttons go by.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace eng {
class Component;
class World;
}  // namespace eng

namespace sw {

struct ShownButton {
    std::string name;
    eng::Vec2 centre;  // screen pixels, y down
    bool interactable = false;
};

// Where on screen the middle of a UI element is; nothing outside a canvas.
std::optional<eng::Vec2> screenCentre(const eng::Component& element);

// Active buttons whose middle lies on screen, in the world's order.
std::vector<ShownButton> shownButtons(eng::World& world);

}  // namespace sw
