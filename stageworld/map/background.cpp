/*
 * Watches a tile's height each update: a transition tile signals once per enabling at y 5 or
 * lower; any tile signals repeatedly while below -22.
 */
#include "stageworld/map/background.h"

#include "engine/scene/scene_object.h"

namespace sw {

eng::Signal<Background&>& Background::onBackgroundDisapear() {
    static eng::Signal<Background&> s;
    return s;
}

void Background::onUpdate() {
    const float y = transform().position().y;
    if (isTransition && !m_entered && y <= kTransitionEnterY) {
        m_entered = true;
        onTransitionEnter(*this);
    }
    if (y < kDisappearY && !sceneObject().isPendingDestroy()) onBackgroundDisapear()(*this);
}

}  // namespace sw
