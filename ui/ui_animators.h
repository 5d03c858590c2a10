#pragma once
// The animator controllers of the interface's groups (data/animators/ui_*.json),
// shared by every world of the process.
#include <string>

namespace eng {
class AnimatorLibrary;
}

namespace rs {

eng::AnimatorLibrary& uiAnimators();
// Loads the ui_*.json controllers of `dir` (once per folder); true when there were some and all loaded.
bool loadUiAnimators(const std::string& dir);

}  // namespace rs
