/*
 * Gathers the stage data from one directory into a StageContent that the caller owns, and loads
 * the sprite art separately into the shared library. Each JSON file is read on its own, so one
 * failure does not keep the others from loading.
 */
#include "stageworld/content/stage_loader.h"

#include <filesystem>

#include "engine/render/art/art_builder.h"
#include "engine/render/sprite_library.h"
#include "engine/services/log.h"

namespace sw {

namespace fs = std::filesystem;

namespace {
eng::Json readOrEmpty(const fs::path& p) {
    std::string error;
    auto j = eng::readJsonFile(p.string(), &error);
    if (!j) {
        // The empty object lets the caller's read() run as usual, with no fields to find.
        eng::Log::error("stage world: cannot read " + p.string() + ": " + error);
        return eng::Json::object();
    }
    return std::move(*j);
}
}  // namespace

std::unique_ptr<StageContent> loadStageContent(const std::string& stageDir, std::unique_ptr<SaveStorage> storage,
                                               eng::Prefs* prefs, eng::AudioMixer* mixer) {
    auto c = std::make_unique<StageContent>();
    c->dataDir = stageDir;
    c->config.read(readOrEmpty(fs::path(stageDir) / "config.json"));
    c->assets.read(readOrEmpty(fs::path(stageDir) / "assets.json"));
    c->stageTable.read(readOrEmpty(fs::path(stageDir) / "stages.json"));
    const fs::path animators = fs::path(stageDir) / "animators";
    // The error_code overload reports a missing directory as false and does not throw.
    std::error_code ec;
    if (fs::is_directory(animators, ec)) c->animators.loadDirectory(animators.string());
    c->datas = std::make_unique<GameDatas>(std::move(storage), prefs, mixer);
    return c;
}

void loadStageArt(const std::string& stageDir) {
    static std::string loaded;
    if (loaded == stageDir) return;
    const fs::path art = fs::path(stageDir) / "art";
    std::error_code ec;
    if (fs::is_directory(art, ec)) eng::art::loadArtDirectory(art.string(), eng::SpriteLibrary::shared());
    // Set even when there is no art directory, so the same path is not tried again. Only the
    // latest path is remembered.
    loaded = stageDir;
}

}  // namespace sw
