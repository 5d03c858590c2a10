#pragma once
// Building blocks of popups, for every screen that adds one to the popups
// canvas (buildPopups returns it): the frame of a PopupScript popup over its
// dimming backdrop, the wide buttons, and the close button, which closes the
// popup on top as the back key does.
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "ui/layout/layout_kit.h"

namespace rs {

class CustomButton;

namespace layout {

inline constexpr eng::Color kPopupDim{0, 0, 0, 0.6f};

// `P` (a PopupScript) on a full-screen object named `name`, its backdrop the
// popup's bgWhitePopups, and a framed panel of `size` returned in `box`. The
// popup starts inactive: UIManager::ShowPopup brings it in.
template <class P>
P& popupFrame(const Kit& k, eng::SceneObject& canvas, const std::string& name, eng::Vec2 size, eng::SceneObject*& box) {
    eng::World& w = k.w;
    eng::ui::Image& dim = uib::backdrop(w, canvas, name + "Dim", kPopupDim, true);
    dim.setAlpha(0);
    dim.sceneObject().setActive(false);
    eng::SceneObject& o = uib::fill(w, canvas, name);
    auto& popup = o.addComponent<P>();
    popup.bgWhitePopups = &dim;
    box = &uib::rect(w, o, "Panel", uib::kCentre, size);
    uib::panel(w, *box, "Frame", "panel_frame", uib::kCentre, size);
    uib::group(o);
    return popup;
}

CustomButton& wideButton(const Kit& k, eng::SceneObject& parent, const std::string& name, const char* sprite,
                         const std::string& caption, eng::Vec2 anchor, eng::Vec2 position);
// A round button at the panel's top right that closes the open popup.
CustomButton& closeButton(const Kit& k, eng::SceneObject& box, const std::string& name);

// The options, rate-us and shop popups.
void buildSmallPopups(const Kit& k, eng::SceneObject& canvas);
// The daily popups (ui/dailies/dailies_layout.cpp): quests, calendar, wheel,
// idle earnings and the gem trades, wired to the menu's buttons.
void buildDailyPopups(const Kit& k, eng::SceneObject& canvas);

}  // namespace layout
}  // namespace rs
