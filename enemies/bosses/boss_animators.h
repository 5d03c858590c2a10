#pragma once
// The animator controllers of the bosses, their tentacles, minions and
// support enemies: the "boss_*" files of data/animators/, shared by every
// world of the process (controllers are immutable).
#include <string>

namespace eng {
class AnimatorLibrary;
}

namespace rs {

eng::AnimatorLibrary& bossAnimators();
// Loads the boss controllers of `dir` once per folder; true when all loaded.
bool loadBossAnimators(const std::string& dir);

}  // namespace rs
