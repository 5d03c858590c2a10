#pragma once
// The boss classes by the kind names the template data uses ("AxeTroll", ...).
#include <string_view>
#include <vector>

namespace eng {
class SceneObject;
}

namespace rs {

class BossEnemyScript;

// Adds the kind's component to `object`; null for an unknown kind.
BossEnemyScript* addBossKind(eng::SceneObject& object, std::string_view kind);
// Every kind, in roster order.
const std::vector<std::string_view>& bossKinds();

}  // namespace rs
