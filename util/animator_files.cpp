/*
 * Collects the .json paths in one directory whose stem starts with the prefix, sorts them, then
 * reads, builds and adds them one at a time. A listing failure returns before anything is added,
 * while a bad file only turns the result false and the loop goes on.
 */
#include "util/animator_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_library.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

namespace rs {

bool loadPrefixedAnimators(eng::AnimatorLibrary& library, const std::string& dir, std::string_view prefix,
                           std::string_view label) {
    namespace fs = std::filesystem;
    const std::string tag(label);
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code overloads report through ec; a failed increment ends the loop too, so ec is
    // checked again after it.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == ".json" && p.stem().string().starts_with(prefix)) files.push_back(p);
    }
    if (ec) {
        eng::Log::error(tag + ": cannot list " + dir + ": " + ec.message());
        return false;
    }
    // Directory iteration order is unspecified; sorting makes the order of adding repeatable.
    std::sort(files.begin(), files.end());
    bool ok = !files.empty();
    for (const fs::path& file : files) {
        std::string error;
        std::optional<eng::Json> json = eng::readJsonFile(file.string(), &error);
        std::shared_ptr<const eng::AnimatorController> controller =
            json ? eng::AnimatorController::fromJson(*json, &error) : nullptr;
        if (!controller) {
            eng::Log::error(tag + ": " + file.string() + ": " + error);
            ok = false;
            continue;
        }
        library.add(file.stem().string(), controller);
    }
    return ok;
}

}  // namespace rs
