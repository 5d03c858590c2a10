#pragma once
// Stand-in for the vibration service: the haptic requests are counted, with
// the last force and multiplier; nothing reaches a device.
namespace rs::standin {

class VibrationManager {
public:
    enum class Force { Light = 0, Medium = 1, Heavy = 2 };

    static inline bool isVibrationEnable = true;
    static inline int requests = 0;
    static inline Force lastForce = Force::Light;
    static inline float lastMultiplier = 0;

    static void Vibrate(Force force, float androidMul) {
        ++requests;
        lastForce = force;
        lastMultiplier = androidMul;
    }
};

}  // namespace rs::standin

namespace rs {
using VibrationManager = standin::VibrationManager;
}
