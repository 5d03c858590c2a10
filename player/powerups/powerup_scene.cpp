/*
 * Builds the scene objects of the power-ups and connects them to each other. The templates are
 * registered first, because the manager, the timer list and the reward-icon container all look
 * theirs up by name. From then on an activation event reaches the timer list through the listener
 * that sits on the same object. The reward-icon container is built by a separate call, which has
 * to come after the first.
 */
#include "player/powerups/powerup_scene.h"

#include "core/events.h"
#include "core/game_event_listener_t.h"
#include "engine/assets/asset_db.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "player/powerups/power_up_manager.h"
#include "player/powerups/powerup_scene_setup.h"
#include "player/powerups/powerup_templates.h"
#include "player/powerups/powerups_container.h"
#include "player/powerups/resource_wave_container.h"

namespace rs {
namespace {

constexpr int kHudSortOrder = 5;  // over the world, under popups

// Makes a canvas object with the list object under it. The row template is looked up here, so it
// must already be registered.
PowerupsContainer& buildTimerList(eng::World& world, eng::Transform* parent, const PowerupSceneSetup& setup,
                                  Events* events) {
    eng::SceneObject& hud = world.create("PowerupHud", parent);
    eng::ui::Canvas& canvas = hud.addComponent<eng::ui::Canvas>();
    canvas.sortOrder = kHudSortOrder;
    // The timers only show: touches go through to the steering below.
    hud.addComponent<eng::ui::CanvasGroup>().blocksRaycasts = false;

    eng::SceneObject& list = world.create("PowerupsContainer", &hud.transform());
    list.addComponent<eng::ui::RectTransform>().place(setup.timers.anchor, setup.timers.rowSize, setup.timers.position);
    PowerupsContainer& container = list.addComponent<PowerupsContainer>();
    container.timerPrefab = world.templates().get(kPowerupTimerTemplate);
    container.rowSpacing = setup.timers.rowSpacing;
    PowerupEventListener& listener = list.addComponent<PowerupEventListener>();
    // With no events object the listener is left without an event to hear.
    listener.Event = events ? events->onPowerupActivated : nullptr;
    // The response holds a weak reference, so an event raised after the list has been destroyed
    // does nothing.
    eng::Ref<PowerupsContainer> ref(&container);
    listener.Response.Add("PowerupsContainer", "PickupPowerup", [ref](PowerUpData* const& data) {
        if (PowerupsContainer* c = ref.get()) c->PickupPowerup(data);
    });
    return container;
}

}  // namespace

PowerupScene buildPowerupScene(eng::World& world, const eng::AssetDb& db, eng::Transform* parent,
                               PowerUpManager& manager, Events* events) {
    PowerupScene scene;
    const PowerupSceneSetup* setup = db.get<PowerupSceneSetup>(kPowerupSceneAsset);
    // Returning here leaves the manager's fields untouched and the timers pointer null, which the
    // caller has to allow for.
    if (!setup) {
        eng::Log::error(std::string("Power-ups: no setup asset '") + kPowerupSceneAsset + "'");
        return scene;
    }
    registerPowerupTemplates(world.templates(), *setup);
    manager.powerupPrefab = world.templates().get(kPickupTemplate);
    manager.bigHammerPrefab = world.templates().get(kBigHammerTemplate);
    // New pickups get a parent of their own, apart from the timer canvas.
    manager.spawnParent = &world.create("Powerups", parent).transform();
    manager.activationRequest = setup->activationRequest;
    scene.timers = &buildTimerList(world, parent, *setup, events);
    return scene;
}

// Only the icon templates are filled in here. Until the container is given its targets, icons fly
// back to the point they started from.
ResourceWaveContainer& buildResourceWaveContainer(eng::World& world, eng::Transform* parent) {
    ResourceWaveContainer& c = world.create("ResourceWaveContainer", parent).addComponent<ResourceWaveContainer>();
    c.coinIconPrefab = world.templates().get(kCoinIconTemplate);
    c.energyIconPrefab = world.templates().get(kEnergyIconTemplate);
    c.gemIconPrefab = world.templates().get(kGemIconTemplate);
    return c;
}

}  // namespace rs
