#include "util/simple_pool_helper.h"

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {
namespace {

// A world's registry by the world's address; the handle reads empty once
// that world is gone, so an address reused by a later world starts afresh.
struct Known {
    const eng::World* world;
    eng::Ref<PoolRegistry> registry;
};
std::vector<Known>& known() {
    static std::vector<Known> list;
    return list;
}

}  // namespace

PoolRegistry* PoolRegistry::find(const eng::World& world) {
    for (Known& k : known())
        if (k.world == &world)
            if (PoolRegistry* r = k.registry.get(); r && !r->isPendingDestroy()) return r;
    return nullptr;
}

PoolRegistry& PoolRegistry::of(eng::World& world) {
    if (PoolRegistry* r = find(world)) return *r;
    std::erase_if(known(), [](const Known& k) { return !k.registry.get(); });
    eng::SceneObject& holder = world.create("PoolRegistry");
    world.dontDestroyOnLoad(holder);
    PoolRegistry& r = holder.addComponent<PoolRegistry>();
    std::erase_if(known(), [&world](const Known& k) { return k.world == &world; });
    known().push_back({&world, eng::Ref<PoolRegistry>(&r)});
    return r;
}

}  // namespace rs
