#pragma once
// Reads the stage world's content from data/stageworld/: the configuration,
// the template table, the animator controllers and (once per process) the art.
#include <memory>
#include <string>

#include "stageworld/shell/stage_content.h"

namespace eng {
class AudioMixer;
class Prefs;
}  // namespace eng

namespace sw {

// `stageDir` is data/stageworld. Problems are logged; what could be read is kept.
std::unique_ptr<StageContent> loadStageContent(const std::string& stageDir, std::unique_ptr<SaveStorage> storage,
                                               eng::Prefs* prefs, eng::AudioMixer* mixer);
// The stage world's sprites, generated once per process.
void loadStageArt(const std::string& stageDir);

}  // namespace sw
