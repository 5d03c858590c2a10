#pragma once
// Tween recipes shared by the interface and the run: the squash of a hit,
// the jelly wobble of a tapped element and the endless throb of something
// to pick up. Every tween targets the object, so killTweensOf stops it.
#include <utility>

#include "engine/tween/sequence.h"

namespace eng {
class SceneObject;
}

namespace rs {

struct Tweens {
    static constexpr float kSqueezeScale = 0.2f;  // extra scale per unit of strength
    static constexpr float kSqueezeIn = 0.05f;    // seconds per unit of time scale
    static constexpr float kSqueezeBack = 0.6f;
    static constexpr float kJellyStep = 0.2f;
    static constexpr float kThrobHalf = 0.2f;

    // X swells then springs back; Y does the same one swell later. Both
    // sequences go back to the caller.
    static std::pair<eng::Sequence, eng::Sequence> Squeeze(eng::SceneObject& object, float strengthScale,
                                                           float timeScale, float startScaleX, float startScaleY);
    // Tall and thin, wide and flat, then back to (1, 1).
    static eng::Sequence JellyHit(eng::SceneObject& object);
    // To (targetX, targetY, 1) and back to 1, for ever.
    static eng::Sequence ThrobForever(eng::SceneObject& object, float targetX, float targetY);
};

}  // namespace rs
