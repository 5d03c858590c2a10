/*
 * Compares the tile's world height with two thresholds each frame and raises the matching signals.
 */
#include "map/background.h"

#include "engine/scene/transform.h"

namespace rs {

void Background::onUpdate() {
    const float y = transform().position().y;
    if (y < kDisappearBelowY) onBackgroundDisapear(*this);
    if (isTransition && y <= kTransitionEnterAtY && !onTransitionEnter.empty()) {
        onTransitionEnter();
        // Clearing the listeners is what makes this a one-time call.
        onTransitionEnter.clear();
    }
}

}  // namespace rs
