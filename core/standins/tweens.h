#pragma once
// Stand-in for the shared tween utilities: only the squash of a hit, as the
// enemies use it.
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/transform_tweens.h"

namespace rs::standin {

struct Tweens {
    static constexpr float kSqueezeScale = 0.2f;   // extra scale per unit of strength
    static constexpr float kSqueezeIn = 0.05f;     // seconds per unit of time scale
    static constexpr float kSqueezeBack = 0.6f;

    // X swells then springs back; Y does the same one swell later.
    static std::pair<eng::Sequence, eng::Sequence> Squeeze(eng::SceneObject& object, float strengthScale,
                                                           float timeScale, float startScaleX, float startScaleY) {
        eng::TweenManager& tm = object.world().tweens();
        eng::Transform& t = object.transform();
        const float s = kSqueezeScale * strengthScale;
        const float d = kSqueezeIn * timeScale;
        eng::Sequence x = eng::tween::sequence(tm).target(object.id());
        x.append(eng::tween::scaleX(t, startScaleX * (1 + s), d).ease(eng::Ease::InOutQuad))
            .append(eng::tween::scaleX(t, startScaleX, kSqueezeBack * timeScale).ease(eng::Ease::OutElastic));
        eng::Sequence y = eng::tween::sequence(tm).target(object.id());
        y.appendInterval(d)
            .append(eng::tween::scaleY(t, startScaleY * (1 + s), d).ease(eng::Ease::InOutQuad))
            .append(eng::tween::scaleY(t, startScaleY, kSqueezeBack * timeScale).ease(eng::Ease::OutElastic));
        return {x, y};
    }
};

}  // namespace rs::standin

namespace rs {
using Tweens = standin::Tweens;
}
