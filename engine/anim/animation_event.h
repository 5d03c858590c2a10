#pragma once
// What an animation event hands its handlers. The views point into the
// controller and stay valid for the duration of the call only.
#include <string_view>

namespace eng {

struct AnimationEvent {
    std::string_view function;
    int intArg = 0;
    float floatArg = 0;
    std::string_view stringArg;
};

}  // namespace eng
