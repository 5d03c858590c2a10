/*
 * Switches an optional ad icon on and off, and reports the icon's own active flag, whatever the
 * state of its parents.
 */
#include "ui/revive_button_icon_manage.h"

#include "engine/scene/clone_map.h"
#include "progression/shown.h"

namespace rs {

void ReviveButtonIconManage::Show() { setShown(adIcon, true); }
void ReviveButtonIconManage::Hide() { setShown(adIcon, false); }
bool ReviveButtonIconManage::shown() const {
    const eng::SceneObject* icon = adIcon.get();
    // A missing icon counts as hidden.
    return icon && icon->activeSelf();
}
void ReviveButtonIconManage::remapReferences(const eng::CloneMap& map) { map.remap(adIcon); }

}  // namespace rs
