#pragma once
// The autoplay bot's finger: one pointer it presses, drags and lifts through
// the engine's input, exactly as a touch screen would. Events go in during a
// frame and take effect at the next frame's input phase.
#include "engine/math/vec.h"

namespace eng {
class Input;
}

namespace rs {

class AutoplayFinger {
public:
    // Clear of the mouse (0) and of the first fingers a person would use.
    static constexpr int kPointerId = 7;

    bool isDown() const { return down_; }
    // The press has reached the input (the frame after press()).
    bool landed(const eng::Input& input) const;
    eng::Vec2 screen() const { return screen_; }

    void press(eng::Input& input, eng::Vec2 screen);
    void moveTo(eng::Input& input, eng::Vec2 screen);
    void lift(eng::Input& input);

private:
    bool down_ = false;
    eng::Vec2 screen_;
};

}  // namespace rs
