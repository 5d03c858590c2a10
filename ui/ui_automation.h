#pragma once
// What automation sees of the interface and how it presses it: every button
// on screen by the name of its object, where it is (normalised like script
// coordinates: 0 0 top left, 1 1 bottom right) and whether a tap on its
// middle would press it; and taps through the same input a finger uses.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"
#include "engine/services/json.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace rs {

struct UiButtonInfo {
    std::string name;
    eng::Rect rect;             // normalised screen rect: x, y of the top left, width, height
    eng::Vec2 centre;           // screen pixels
    bool interactable = false;  // a tap on the centre reaches it and it takes taps
};

// Buttons that are shown: active, not faded out, at least partly on screen; in drawing order.
std::vector<UiButtonInfo> visibleButtons(eng::World& world);
// The first visible button of that name.
std::optional<UiButtonInfo> findVisibleButton(eng::World& world, std::string_view name);
// Presses and releases the highest pointer id that is not down, at `screen`; false when all are down.
bool injectTap(eng::World& world, eng::Vec2 screen);

// The report's "ui": state, popup, panel and buttons.
eng::Json uiReport(eng::World& world);

}  // namespace rs
