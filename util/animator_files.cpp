/*
 * Loads one family of animator controllers in three steps: collect the matching paths, sort them,
 * then parse and add them one by one. A folder that can't be read ends the call before anything is
 * added, while a bad file only turns the result false.
 */
#include "util/animator_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_library.h"
#include "engine/services/data_check.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

namespace rs {

bool loadPrefixedAnimators(eng::AnimatorLibrary& library, const std::string& dir, std::string_view prefix,
                           std::string_view label) {
    namespace fs = std::filesystem;
    const std::string tag(label);
    std::error_code ec;
    std::vector<fs::path> files;
    // The error-code overloads report a missing folder through ec instead of throwing, and a
    // failed step ends the loop.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == ".json" && p.stem().string().starts_with(prefix)) files.push_back(p);
    }
    if (ec) {
        eng::DataFile f(dir);
        eng::dataIssue("", "a folder of " + tag + " animator files", ec.message());
        return false;
    }
    // Directory iteration has no specified order; sorting makes the order of adding repeatable.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        eng::DataFile f(dir);
        eng::dataIssue("", tag + " animator files (" + std::string(prefix) + "*.json)", "none");
    }
    bool ok = !files.empty();
    for (const fs::path& file : files) {
        std::string error;
        std::optional<eng::Json> json = eng::readJsonFile(file.string(), &error);
        std::shared_ptr<const eng::AnimatorController> controller =
            json ? eng::AnimatorController::fromJson(*json, &error) : nullptr;
        // Null covers both an unreadable file and JSON that gives no controller; either way the
        // files after it still load.
        if (!controller) {
            eng::DataIssue issue;
            issue.file = file.string();
            issue.problem = error;
            eng::dataIssue(std::move(issue));
            ok = false;
            continue;
        }
        library.add(file.stem().string(), controller);
    }
    return ok;
}

}  // namespace rs
