#include "util/desktop_vibration.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/services/format.h"
#include "engine/services/log.h"

namespace rs {
namespace {

constexpr Uint16 kFullRumble = 0xFFFF;

// The first game controller, opened on the first request; none when the
// subsystem or a controller is missing (asked again later, a pad may be plugged in).
SDL_GameController* controller() {
    static SDL_GameController* pad = nullptr;
    if (pad && SDL_GameControllerGetAttached(pad)) return pad;
    pad = nullptr;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i) && (pad = SDL_GameControllerOpen(i))) break;
    return pad;
}

}  // namespace

VibrationManager::Output desktopVibrationOutput(bool rumble) {
    return [rumble](VibrationManager::Force force, float androidMul, VibrationManager::Pulse pulse) {
        eng::Log::info(std::string("Vibrate ") + VibrationManager::forceName(force) + " x" +
                       eng::formatGeneral(androidMul));
        if (!rumble || pulse.seconds <= 0 || pulse.strength <= 0) return;
        if (SDL_GameController* pad = controller()) {
            const Uint16 level = static_cast<Uint16>(std::lround(pulse.strength * kFullRumble));
            SDL_GameControllerRumble(pad, level, level, static_cast<Uint32>(std::lround(pulse.seconds * 1000)));
        }
    };
}

}  // namespace rs
