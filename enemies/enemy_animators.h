#pragma once
// The animator controllers of the enemy side, from data/animators/, shared
// by every world of the process (controllers are immutable).
#include <string>

namespace eng {
class AnimatorLibrary;
}

namespace rs {

eng::AnimatorLibrary& enemyAnimators();
// Loads the enemy_*.json controllers of `dir` (once per folder); true when
// there were some and all loaded.
bool loadEnemyAnimators(const std::string& dir);

}  // namespace rs
