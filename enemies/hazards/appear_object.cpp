/*
 * Listens for animator state exits and creates a random template when the watched state ends. The
 * subscription lasts from onCreate to onDestroy.
 */
#include "enemies/hazards/appear_object.h"

#include "engine/anim/animator.h"
#include "engine/math/quat.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"

namespace rs {

void AppearObject::remapReferences(const eng::CloneMap& map) { map.remap(animator); }

void AppearObject::onCreate() {
    if (!animator) animator = sceneObject().getComponent<eng::Animator>();
    eng::Animator* a = animator.get();
    if (!a) return;
    eng::Ref<AppearObject> self(this);
    exitedId_ = a->stateExited.add([self](int exitedLayer, const std::string& exited) {
        AppearObject* s = self.get();
        // The signal reports exits from all states, so layer and name are both compared, and a
        // disabled hook stays silent.
        if (s && s->isActiveAndEnabled() && exitedLayer == s->layer && exited == s->state) s->Appear();
    });
}

void AppearObject::onDestroy() {
    // The animator may outlive this hook, so the handler is taken off; an id of 0 means none was
    // added.
    if (eng::Animator* a = animator.get(); a && exitedId_) a->stateExited.remove(exitedId_);
    exitedId_ = 0;
}

eng::SceneObject* AppearObject::Appear() {
    if (myObject.empty()) return nullptr;
    eng::Random& random = world().random().gameplay;
    const std::string& name = myObject[size_t(random.range(0, int(myObject.size())))];
    eng::SceneObject* tmpl = world().templates().get(name);
    if (!tmpl) return nullptr;  // logged by the library
    if (!randomPos) return &world().instantiate(*tmpl);
    // The upper bound is exclusive, hence the + 1 that lets 40 be drawn. A draw of 25 gives x =
    // 2.5.
    const int tenths = random.range(kMinTenths, kMaxTenths + 1);
    return &world().instantiate(*tmpl, {float(tenths) / 10, kRandomY, 0}, eng::Quat::identity());
}

}  // namespace rs
