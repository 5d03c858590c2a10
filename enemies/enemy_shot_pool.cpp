#include "enemies/enemy_shot_pool.h"

#include "enemies/enemy_bullet_script.h"
#include "enemies/sprite_frames.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "map/parents.h"
#include "util/simple_pool.h"

namespace rs {
namespace {

// The destroy pass has parked it: where a destroyed shot's tweens would
// have lost their target, a parked one's must not finish while it waits.
void intoPool(void* pool, eng::SceneObject& shot) {
    shot.world().tweens().killTweensOf(shot.id());
    static_cast<SimplePool<eng::SceneObject>*>(pool)->Push(&shot);
}

// What a shot's use may have changed, back to the template's. The copy has
// the template's components in the same order, children too.
void reset(eng::SceneObject& shot, const eng::SceneObject& pristine) {
    shot.transform().setLocalScale(pristine.transform().localScale());
    const auto& mine = shot.components();
    const auto& theirs = pristine.components();
    for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        if (auto* b = dynamic_cast<EnemyBulletScript*>(mine[i].get())) {
            const auto& t = static_cast<const EnemyBulletScript&>(*theirs[i]);
            b->velocity = t.velocity;
            b->scrollWithMap = t.scrollWithMap;
            b->OnDestroy.clear();
        } else if (auto* f = dynamic_cast<SpriteFrames*>(mine[i].get())) {
            f->Restart();
        } else if (auto* r = dynamic_cast<eng::SpriteRenderer*>(mine[i].get())) {
            r->setSprite(static_cast<const eng::SpriteRenderer&>(*theirs[i]).sprite());
        }
    }
    const auto& kids = shot.transform().children();
    const auto& pristineKids = pristine.transform().children();
    for (size_t i = 0; i < kids.size() && i < pristineKids.size(); ++i)
        reset(kids[i]->sceneObject(), pristineKids[i]->sceneObject());
}

}  // namespace

void ParkEnemyShot(eng::SceneObject& shot, SimplePool<eng::SceneObject>& pool) {
    shot.world().park(shot, &intoPool, &pool);
}

eng::SceneObject& TakeEnemyShot(eng::World& world, const eng::SceneObject& shotTemplate, eng::Vec3 at,
                                eng::Quat rotation, eng::Transform* parent) {
    Parents* parents = Parents::instance.get();
    if (!parents) return world.instantiate(shotTemplate, at, rotation, parent);
    auto& pools = parents->enemyShotPools.byTemplate;
    auto found = pools.find(shotTemplate.name());
    if (found == pools.end()) found = pools.emplace(shotTemplate.name(), SimplePool<eng::SceneObject>{}).first;
    SimplePool<eng::SceneObject>& pool = found->second;
    // No blueprint and no creation function: null when nothing is parked.
    eng::SceneObject* shot = pool.Pop();
    if (!shot) {
        shot = &world.instantiate(shotTemplate, at, rotation, parent);
        pool.Adopt(shot);
    } else {
        reset(*shot, shotTemplate);
        world.reviveAsNew(*shot);
        eng::Transform& t = shot->transform();
        t.setParent(parent, false);
        t.setPosition(at);
        t.setRotation(rotation);
        shot->setActive(true);
    }
    if (auto* b = shot->getComponent<EnemyBulletScript>()) b->ReturnTo(&pool);
    return *shot;
}

}  // namespace rs
