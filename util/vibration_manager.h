#pragma once
// The one entry point for haptic requests, and the player's vibration
// setting (the settings screen writes it). Requests go to the output the host
// installed: on the desktop it logs them and rumbles a game controller when
// one is plugged in (util/desktop_vibration.h). Without an output a request
// is only counted, so tests and steady frames stay quiet and allocation-free.
#include <array>
#include <functional>

namespace rs {

// One rumble: its strength (0..1) and length.
struct VibrationPulse {
    float strength = 0;
    float seconds = 0;
};

class VibrationManager {
public:
    enum class Force { Light = 0, Medium = 1, Heavy = 2 };
    using Pulse = VibrationPulse;
    // The request and its pulse, the strength already times the multiplier (at most 1).
    using Output = std::function<void(Force force, float androidMul, Pulse pulse)>;

    static inline bool isVibrationEnable = true;
    static inline bool isLoaded = false;
    // By force; tuned from data (VibrationSettings).
    static inline std::array<Pulse, 3> pulses{};

    // Requests made while enabled, with the last force and multiplier.
    static inline int requests = 0;
    static inline Force lastForce = Force::Light;
    static inline float lastMultiplier = 0;

    static void Vibrate(Force force, float androidMul);
    // Null: requests are only logged.
    static void setOutput(Output output);
    static const char* forceName(Force force);
};

// The haptic requests of the game, as (force, multiplier).
struct VibrationRequest {
    VibrationManager::Force force;
    float multiplier;
};
namespace vibrations {
inline constexpr VibrationRequest kEnemyDeath{VibrationManager::Force::Light, 1};
inline constexpr VibrationRequest kBossDeath{VibrationManager::Force::Heavy, 3};
inline constexpr VibrationRequest kRewardCollected{VibrationManager::Force::Light, 1};
inline constexpr VibrationRequest kWheelStep{VibrationManager::Force::Light, 1};
}  // namespace vibrations

}  // namespace rs
