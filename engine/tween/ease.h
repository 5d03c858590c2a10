#pragma once
// Easing curves (the standard Penner set) mapping normalised time to progress.
#include <optional>
#include <string_view>

namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// t is clamped to [0, 1]; 0 gives exactly 0 and 1 exactly 1, so a tween always
// lands on its end value. Back and Elastic overshoot in between.
float evaluateEase(Ease ease, float t);

// "OutSine", "outSine", "out_sine", "out-sine" and "OUTSINE" all name Ease::OutSine.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace eng
