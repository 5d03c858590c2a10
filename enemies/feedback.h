#pragma once
// Sounds and vibrations the enemies ask for.
#include "util/sound_manager.h"
#include "util/vibration_manager.h"
