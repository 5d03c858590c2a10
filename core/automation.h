#pragma once
// What the executable's automation needs from the run core: raising events
// by asset name from script lines, choosing the level, and the report fields.
#include <string_view>

#include "engine/services/json.h"

namespace eng {
class AssetDb;
class World;
}  // namespace eng

namespace rs {

enum class RaiseResult { Raised, NoSuchEvent, BadPayload };

// The payload is ignored by plain events; typed events parse it (a number, a
// text, an asset name, or "VALUE AMOUNT [X Y [Z]]" for drops).
RaiseResult raiseGameEventByName(const eng::AssetDb& db, std::string_view name, std::string_view payload);

// The level the next run plays. Not stored: a harness setting, not progress.
bool setCurrentLevelForRun(const eng::AssetDb& db, int level);
// The hero the next run plays (--hero); false without the value asset or for an index the table lacks.
bool setCurrentHeroForRun(const eng::AssetDb& db, int hero);

// Run flags, hero state, time scale, currencies, level and statistics;
// upgrades and unlocked heroes; the hazards spawned.
void fillRunReport(eng::Json& out, const eng::World& world, const eng::AssetDb& db);

}  // namespace rs
