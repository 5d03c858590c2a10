#pragma once
// Loading the animator controllers of one family from data/animators/: the
// folder is shared (enemies, bosses, the hero, hazards), so each family reads
// the files whose names start with its prefix.
#include <string>
#include <string_view>

namespace eng {
class AnimatorLibrary;
}

namespace rs {

// Adds every `<prefix>*.json` of `dir` to `library`, in file name order, named
// after the file. A bad file is logged (under `label`) and skipped. True when
// there were some and all loaded.
bool loadPrefixedAnimators(eng::AnimatorLibrary& library, const std::string& dir, std::string_view prefix,
                           std::string_view label);

}  // namespace rs
