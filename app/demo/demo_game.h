#pragma once
// The demo scene that stands in for the game: generated sprites, a material
// with a secondary texture, Latin, CJK and inline-icon text, particles, a
// clickable button and a sound.
#include "app/game_hooks.h"

namespace runestorm {

GameHooks demoHooks();

}  // namespace runestorm
