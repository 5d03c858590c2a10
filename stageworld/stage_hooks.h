#pragma once
// The stage world as the executable runs it (`runestorm --world stage`):
// loads data/stageworld, builds the shell and play scenes, feeds the event
// log and the report's "stage" object, and answers script "event" lines.
#include "app/game_hooks.h"

namespace sw {

runestorm::GameHooks stageWorldHooks();

}  // namespace sw
