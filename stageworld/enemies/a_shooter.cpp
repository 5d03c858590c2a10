/*
 * Gives a shooter its owner and target, and keeps its rotation fixed when its parent socket locks
 * it.
 */
#include "stageworld/enemies/a_shooter.h"

#include "engine/scene/scene_object.h"
#include "stageworld/behaviour/socket.h"

namespace sw {

void AShooter::Setup(eng::SceneObject* owner, eng::SceneObject* t) {
    m_owner = owner;
    target = t;
}

void AShooter::onStart() {
    m_socket = sceneObject().getComponentInParent<Socket>(true);
    if (m_socket && m_socket->lockRotation) m_defaultRotation = transform().rotation();
}

void AShooter::onUpdate() {
    // Restored every frame, since a turning parent would otherwise carry the shooter round.
    if (m_socket && m_socket->lockRotation) transform().setRotation(m_defaultRotation);
    if (autoTick) Tick();
}

}  // namespace sw
