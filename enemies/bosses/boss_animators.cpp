#include "enemies/bosses/boss_animators.h"

#include "util/animator_files.h"
#include "engine/anim/animator_library.h"

namespace rs {
namespace {

constexpr std::string_view kPrefix = "boss_";  // the folder is shared with the enemies, the hero and the hazards

}  // namespace

eng::AnimatorLibrary& bossAnimators() {
    static eng::AnimatorLibrary library;
    return library;
}

bool loadBossAnimators(const std::string& dir) {
    static std::string loaded;
    static bool ok = false;
    if (loaded == dir) return ok;
    loaded = dir;
    ok = loadPrefixedAnimators(bossAnimators(), dir, kPrefix, "Boss animators");
    return ok;
}

}  // namespace rs
