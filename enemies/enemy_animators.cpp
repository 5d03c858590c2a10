#include "enemies/enemy_animators.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_library.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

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
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == ".json" && p.stem().string().starts_with(kPrefix)) files.push_back(p);
    }
    if (ec) {
        eng::Log::error("Enemy animators: cannot list " + dir + ": " + ec.message());
        return ok = false;
    }
    std::sort(files.begin(), files.end());
    ok = !files.empty();
    for (const fs::path& file : files) {
        std::string error;
        std::optional<eng::Json> json = eng::readJsonFile(file.string(), &error);
        std::shared_ptr<const eng::AnimatorController> controller =
            json ? eng::AnimatorController::fromJson(*json, &error) : nullptr;
        if (!controller) {
            eng::Log::error("Enemy animators: " + file.string() + ": " + error);
            ok = false;
            continue;
        }
        enemyAnimators().add(file.stem().string(), controller);
    }
    return ok;
}

}  // namespace rs
