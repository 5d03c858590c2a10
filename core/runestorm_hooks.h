#pragma once
// The game as the executable runs it: loads the data, builds the run scene,
// feeds the event log and the report, and answers script "event" lines.
#include "app/game_hooks.h"

namespace rs {

runestorm::GameHooks runestormHooks();

}  // namespace rs
