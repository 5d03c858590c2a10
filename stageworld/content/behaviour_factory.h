#pragma once
// Behaviour graphs, patterns and phases from their JSON descriptions in the
// stage world's templates:
//
//   {"kind": "follow", "speedMultiplier": [1, 0]}
//   {"kind": "moveRandom", "decisionTime": 2, "speedMultiplier": 1}
//   {"kind": "moveInArea", "min": [-2.5, 0], "max": [2.5, 2]}
//   {"kind": "avoid", "speedMultiplier": 1, "minDistance": 1}
//   {"kind": "action", "trigger": "Roar", "event": 0, "loops": 1, "controlSelf": true}
//   {"kind": "instance" | "shooter" | "spawn", "template": "...", "socket": "...", "attachment": "parent" | "position", ...action fields}
//   {"kind": "attack", "cannon": "...", "socket": "...", ...action fields}
//
// A pattern is {"name", "time", "sequence", "behaviours": [...]}; a phase is
// {"name", "lifePercentage", "time", "random", "patterns": [...]}. Unknown
// kinds are logged and left out.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/json.h"
#include "stageworld/enemies/pattern.h"
#include "stageworld/enemies/phase.h"

namespace sw {

class EntityBehaviour;

std::unique_ptr<EntityBehaviour> makeBehaviour(const eng::Json& j, const std::string& where);
// Fills `graph` from {"name", "sequence", "behaviours"}.
void readGraph(const eng::Json& j, EntityBehaviourGraph& graph, const std::string& where);
Pattern readPattern(const eng::Json& j, const std::string& where);
Phase readPhase(const eng::Json& j, const std::string& where);
std::vector<Phase> readPhases(const eng::Json& j, const std::string& where);

}  // namespace sw
