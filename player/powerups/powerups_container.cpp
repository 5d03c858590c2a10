/*
 * Keeps one timer row per power-up kind and stacks the rows downwards. PickupPowerup either
 * restarts the row a kind already has or makes a new one from the template. Each new row reports
 * back through OnRemove when it is done, and remove then drops it and closes the gap.
 */
#include "player/powerups/powerups_container.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/ui/rect_transform.h"
#include "player/powerups/power_up_data.h"
#include "player/powerups/powerup_script.h"

namespace rs {

void PowerupsContainer::PickupPowerup(PowerUpData* data) {
    // A kind with no duration runs for no time: nothing to show.
    if (!data || data->m_duration == 0) return;
    // A row that is playing out stays in the list until it is removed, so it is found here and
    // revived rather than doubled.
    for (const eng::Ref<PowerupScript>& ref : powerupScripts)
        if (PowerupScript* row = ref.get(); row && row->SO == data) {
            row->Init(data);
            return;
        }
    const eng::SceneObject* prefab = timerPrefab.get();
    if (!prefab) {
        eng::Log::error("PowerupsContainer: no timer template");
        return;
    }
    eng::SceneObject& object = world().instantiate(*prefab, &transform());
    PowerupScript* row = object.getComponent<PowerupScript>();
    if (!row) {
        eng::Log::error("PowerupsContainer: the timer template has no PowerupScript");
        world().destroy(object);
        return;
    }
    eng::Ref<PowerupsContainer> self(this);
    // Connected before the row is started, and through a weak reference because the list may go
    // before the row does.
    row->OnRemove += [self](PowerupScript& r) {
        if (PowerupsContainer* c = self.get()) c->remove(r);
    };
    row->Init(data);
    powerupScripts.emplace_back(row);
    layout();
}

void PowerupsContainer::remove(PowerupScript& row) {
    // Entries whose row has already been destroyed are cleared out in the same pass.
    std::erase_if(powerupScripts, [&row](const eng::Ref<PowerupScript>& r) { return !r || r.get() == &row; });
    layout();
}

// Rows keep the order they were added in. With a spacing of 124 they sit at 0, -124 and -248; a
// dead reference takes up no space.
void PowerupsContainer::layout() {
    float y = 0;
    for (const eng::Ref<PowerupScript>& ref : powerupScripts) {
        PowerupScript* row = ref.get();
        if (!row) continue;
        if (auto* rt = row->sceneObject().getComponent<eng::ui::RectTransform>()) rt->setAnchoredPosition({0, y});
        y -= rowSpacing;
    }
}

}  // namespace rs
