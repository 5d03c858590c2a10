#pragma once
// Sounds and vibrations the enemies ask for.
#include "core/standins/sound_manager.h"
#include "core/standins/vibration_manager.h"
