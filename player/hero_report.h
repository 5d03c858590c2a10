#pragma once
// The hero's share of the automation report: which hero, where it is, what
// each weapon fired, and the live objects of every pool.
#include "engine/services/json.h"

namespace eng {
class World;
}

namespace rs {

class PlayerScript;

// {"index", "position": [x, y], "shotsFired": {weapon: n}, "bulletsFired": {weapon: n},
//  "pools": {pool: {"live", "free"}}}; null without a hero.
eng::Json heroReport(const eng::World& world, const PlayerScript* player);

}  // namespace rs
