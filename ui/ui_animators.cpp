/*
 * Keeps one process-wide animator library and fills it from a folder.
 */
#include "ui/ui_animators.h"

#include "engine/anim/animator_library.h"
#include "util/animator_files.h"

namespace rs {

eng::AnimatorLibrary& uiAnimators() {
    static eng::AnimatorLibrary library;
    return library;
}

bool loadUiAnimators(const std::string& dir) {
    static std::string loaded;
    static bool ok = false;
    // Only the latest folder is remembered, with its result, so asking again after a failure does
    // not retry.
    if (loaded == dir) return ok;
    loaded = dir;
    ok = loadPrefixedAnimators(uiAnimators(), dir, "ui_", "Interface animators");
    return ok;
}

}  // namespace rs
