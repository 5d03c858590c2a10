#pragma once
// The hero, as the enemies see it: its position and whether it is dead.
#include "player/player_script.h"
