/*
 * Assembles the hero's part of the scene in one pass and hands back pointers to its main pieces.
 * An object is copied from the world's template library when that has the name, and otherwise
 * starts empty; ensure() then finds or adds the component it needs. Pieces that others point to,
 * such as the camera, its bounds and the shot parent, are made before the objects wired to them.
 */
#include "player/hero_scene.h"

#include "engine/audio/clip_library.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "player/bounds_rect.h"
#include "player/camera_script.h"
#include "player/drag_input_receiver.h"
#include "player/input_manager_new.h"
#include "player/player_content.h"
#include "player/player_script.h"
#include "util/sound_manager.h"
#include "util/ui_sounds.h"

namespace rs {
namespace {

eng::SceneObject& fromTemplate(eng::World& w, const char* name, eng::Transform* parent) {
    eng::TemplateLibrary& lib = w.templates();
    if (lib.has(name))
        if (eng::SceneObject* t = lib.get(name)) return w.instantiate(*t, parent);
    return w.create(name, parent);
}

template <class C>
C& ensure(eng::SceneObject& o) {
    // A component already on the object or below it is reused, so a template's tuned values
    // survive; a new one goes on the object itself.
    if (C* c = o.getComponentInChildren<C>(true)) return *c;
    return o.addComponent<C>();
}

}  // namespace

HeroScene buildHeroScene(eng::World& world, eng::Transform* parent, const eng::ClipLibrary* clips,
                         const std::string& dataDir) {
    // Loading comes first because fromTemplate looks names up at once: a template registered later
    // would leave a bare object here. The result is ignored, so partly read content still gives a
    // scene.
    if (!dataDir.empty()) loadPlayerContent(world, dataDir);
    HeroScene s;

    eng::SceneObject& cameraObject = fromTemplate(world, "MainCamera", parent);
    cameraObject.setTag("MainCamera");
    s.camera = &ensure<eng::Camera>(cameraObject);
    s.cameraScript = &ensure<CameraScript>(cameraObject);
    s.bounds = &world.create("CameraBounds", parent).addComponent<BoundsRect>();
    s.cameraScript->cameraBounds = s.bounds;

    eng::SceneObject& soundObject = fromTemplate(world, "SoundManager", parent);
    s.sounds = &ensure<SoundManager>(soundObject);
    s.sounds->camera = s.camera;
    UISounds& ui = ensure<UISounds>(fromTemplate(world, "UISounds", parent));
    if (clips) {
        s.sounds->bindClips(*clips);
        ui.bindClips(*clips);
    }

    if (!world.findFirst<eng::ui::EventSystem>(true)) world.create("EventSystem", parent).addComponent<eng::ui::EventSystem>();
    s.input = &ensure<InputManagerNew>(fromTemplate(world, "GameInput", parent));

    s.bullets = &world.create("PlayerBullets", parent);
    fromTemplate(world, "BulletDestroyers", parent);

    eng::SceneObject& playerObject = fromTemplate(world, "Player", parent);
    s.player = &ensure<PlayerScript>(playerObject);
    s.player->bulletParent = s.bullets;
    ensure<DragInputReceiver>(playerObject).cameraBounds = s.bounds;
    return s;
}

}  // namespace rs
