#pragma once
// The interface's side of the advert layer and the remote tuning. The hero
// carousel's video unlock, the tryout's video and the end-of-run videos
// (collect four times, revive) go through admanager, the
// more-games button asks the facade, the upgrade tutorial asks the tuning
// for its variant, and MenuBanner keeps the bottom banner up in the menu
// once the SDK has logged in. Without the SDK layer (tests of the screens
// alone) a video never succeeds and there is no more-games page.
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class AssetDb;
class CloneMap;
class SceneObject;
namespace ui {
class RectTransform;
}
}  // namespace eng

namespace rs {

class UIManager;

// The banner waits for the login, shows while the menu is up and goes while
// a run plays: at the bottom of the screen it would cover the hero's
// steering area. While it shows, `room` (the bottom bar's container) gives
// way to it, so no menu button sits under the advert.
class MenuBanner : public eng::ComponentT<MenuBanner> {
public:
    static constexpr const char* kRoomName = "BannerRoom";  // the container the menu layout makes
    eng::Ref<eng::ui::RectTransform> room;

    bool showing() const { return showing_; }
    // The banner's height in the room's canvas units on this screen.
    float bannerHeight() const;

    void onStart() override;
    void onLateUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task follow();
    bool showing_ = false;
};

// Sets the menu's SDK hooks and puts a MenuBanner on the manager's object.
void wireMenuSdk(UIManager& ui, eng::SceneObject& menu, const eng::AssetDb& db);

}  // namespace rs
