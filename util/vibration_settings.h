#pragma once
// The shipped strength and length of each vibration force, handed to the
// vibration service when the scene's feedback object is created.
#include <array>

#include "engine/scene/component.h"
#include "util/vibration_manager.h"

namespace rs {

class VibrationSettings : public eng::ComponentT<VibrationSettings> {
public:
    std::array<VibrationManager::Pulse, 3> pulses{};  // Light, Medium, Heavy

    void onCreate() override { VibrationManager::pulses = pulses; }
};

}  // namespace rs
