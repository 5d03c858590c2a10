/*
 * Flies an enemy shot along its velocity each frame and ends it on contact with one of three tags.
 * That contact leads to Finish, which raises OnDestroy first, while the shot still has its state,
 * and then parks the object in the pool set through ReturnTo or, without one, destroys it.
 */
#include "enemies/enemy_bullet_script.h"

#include "enemies/enemy_shot_pool.h"
#include "enemies/run_links.h"
#include "util/simple_pool.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tag.h"
#include "engine/scene/world.h"

namespace rs {
namespace {

bool endsShot(const eng::SceneObject& o) {
    static const eng::Tag kBulletDestroyer("BulletDestroyer");
    static const eng::Tag kShield("PlayerShield");
    static const eng::Tag kKiller("PlayerKiller");
    return o.compareTag(kBulletDestroyer) || o.compareTag(kShield) || o.compareTag(kKiller);
}

}  // namespace

void EnemyBulletScript::onUpdate() {
    const float dt = world().time().deltaTime;
    eng::Vec3 p = transform().position() + eng::Vec3(velocity * dt);
    if (scrollWithMap) p.y -= mapScrollSpeed() * dt;
    transform().setPosition(p);
}

void EnemyBulletScript::onTriggerEnter(eng::Collider2D& other) {
    if (!endsShot(other.sceneObject()) || sceneObject().isPendingDestroy()) return;
    Finish();
}

void EnemyBulletScript::Finish() {
    if (sceneObject().isPendingDestroy() || !sceneObject().activeInHierarchy()) return;  // ended already
    OnDestroy(*this);
    if (SimplePool<eng::SceneObject>* pool = returnPool_) {
        // Cleared before parking, so a link lasts for one use; TakeEnemyShot sets it again on
        // every take.
        returnPool_ = nullptr;
        ParkEnemyShot(sceneObject(), *pool);
    } else {
        world().destroy(sceneObject());
    }
}

}  // namespace rs
