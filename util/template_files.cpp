/*
 * Gathers the matching .json paths of one folder, sorts them and feeds them to the library,
 * folding the results into one bool.
 */
#include "util/template_files.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/scene/template_library.h"
#include "engine/services/log.h"

namespace rs {

bool loadTemplateDirectory(eng::TemplateLibrary& library, const std::string& dir, std::string_view prefix) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        eng::Log::error("Templates: no folder " + dir);
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json" && e.path().stem().string().starts_with(prefix))
            files.push_back(e.path());
    // Directory iteration order is unspecified, so this sort decides which file's entry wins.
    std::sort(files.begin(), files.end());
    bool ok = true;
    // The load stands left of && so it still runs after an earlier failure.
    for (const fs::path& f : files) ok = library.loadDefinitions(f.string()) && ok;
    return ok;
}

}  // namespace rs
