#pragma once
// Shaking a counter that an icon landed on. UI objects are laid out by their
// rect, not their transform, so those shake their anchored position; other
// objects shake their transform. Either way the counter first snaps back to
// rest (its local origin) and earlier shakes stop.
#include "engine/tween/shake.h"

namespace eng {
class SceneObject;
}

namespace rs {

void shakeCounter(eng::SceneObject& counter, float duration, const eng::ShakeSettings& settings);

}  // namespace rs
