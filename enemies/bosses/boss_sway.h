#pragma once
// The slow side-to-side drift of the ship bosses: a glide to the left of the
// middle, then back and forth across the field for ever.
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng {
class Transform;
}

namespace rs {

struct BossSway {
    static constexpr float kStartX = -1;
    static constexpr float kStartSeconds = 2;
    static constexpr float kRightX = 1.5f;
    static constexpr float kLeftX = -1.5f;
    static constexpr float kGlideSeconds = 4;

    eng::Tween glideIn;
    eng::Sequence loop;

    void Start(eng::Transform& t);
    void Stop();
};

}  // namespace rs
