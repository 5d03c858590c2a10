#include "enemies/enemy_animators.h"

#include "util/animator_files.h"
#include "engine/anim/animator_library.h"

namespace rs {
namespace {

constexpr std::string_view kPrefix = "enemy_";  // the folder is shared with the hero and the hazards

}  // namespace

eng::AnimatorLibrary& enemyAnimators() {
    static eng::AnimatorLibrary library;
    return library;
}

bool loadEnemyAnimators(const std::string& dir) {
    static std::string loaded;
    static bool ok = false;
    if (loaded == dir) return ok;
    loaded = dir;
    ok = loadPrefixedAnimators(enemyAnimators(), dir, kPrefix, "Enemy animators");
    return ok;
}

}  // namespace rs
