/*
 * Runs one charge from warning to destruction. The telegraph routine places the enemy at the
 * view's edge, shows the sign, waits, then gives the body its velocity. Meanwhile onUpdate follows
 * the body, not the root, along the charge axis, to dismiss the sign and finally destroy the whole
 * enemy.
 */
#include "enemies/telegraphed_enemy.h"

#include "engine/anim/animator.h"
#include "engine/physics/body2d.h"
#include "engine/render/camera.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace rs {

eng::Vec2 TelegraphedEnemy::viewHalfSize() {
    if (const eng::Camera* cam = camera_.get()) {
        const eng::CameraView v = cam->view();
        return {v.halfWidth(), v.halfHeight};
    }
    return {kFallbackHalfWidth, kFallbackHalfHeight};
}

// Its own first activation, once the director has placed it: health stays 0
// and the entry gate never opens, so only forced damage can end it.
void TelegraphedEnemy::onStart() { startRoutine(telegraph()); }

eng::Task TelegraphedEnemy::telegraph() {
    moveWithMap = false;
    rightSide = m_speed.x != 0;
    const eng::Vec2 half = viewHalfSize();
    const eng::Vec3 at = transform().position();
    if (!rightSide) {
        transform().setPosition({at.x, half.y, 0});
    } else {
        transform().setZAngle(-90);
        // The spawn x becomes a height in proportion: with half sizes 3.6 and 6.4, x 1.8 gives y
        // 3.2, and the start is at x 4.6.
        transform().setPosition({half.x + kSideStartBeyondEdge, half.y * at.x / half.x, 0});
    }
    if (eng::SceneObject* w = m_warningObject.get()) {
        w->transform().setRotation(eng::Quat::identity());  // the sign reads upright on either edge
        w->setActive(true);
    }
    co_await eng::seconds(m_timeBeforeStart);
    // Speeds are negated here, so the default {0, 10} sends the body down.
    if (eng::Body2D* b = bodyRigidbody.get()) b->velocity = {-m_speed.x, -m_speed.y};
    charging_ = true;
}

void TelegraphedEnemy::onUpdate() {
    const eng::Body2D* b = bodyRigidbody.get();
    if (!b) return;
    const eng::Vec3 p = b->transform().position();
    const float along = rightSide ? p.x : p.y;
    // Past the world's centre line the sign goes out; the flag keeps the trigger from firing again
    // on later frames.
    if (along < 0 && !warnedOut_) {
        warnedOut_ = true;
        if (eng::SceneObject* w = m_warningObject.get())
            if (eng::Animator* a = w->getComponent<eng::Animator>()) a->setTrigger("Out");
    }
    if (along < kDestroyBeyond && !sceneObject().isPendingDestroy()) world().destroy(sceneObject());
}

void TelegraphedEnemy::remapReferences(const eng::CloneMap& map) {
    EnemyScript::remapReferences(map);
    map.remap(m_warningObject);
    map.remap(bodyRigidbody);
}

}  // namespace rs
