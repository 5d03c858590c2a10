/*
 * Turns a folder of JSON files into named controllers that are handed out as shared pointers.
 * Loading lists and sorts the paths, then parses and validates one file at a time, passing each
 * good result to the same add that other code can call. Replacing a name leaves the old controller
 * alive for whoever still holds it.
 */
#include "engine/anim/animator_library.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/services/log.h"

namespace eng {

bool AnimatorLibrary::loadDirectory(const std::string& dir, std::vector<std::string>* errors) {
    auto report = [&](std::string message) {
        Log::error("animators: " + message);
        if (errors) errors->push_back(std::move(message));
    };
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code overloads make a missing folder end the loop with ec set instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) {
        report("cannot list " + dir + ": " + ec.message());
        return false;
    }
    // Directory order is up to the file system; load in a fixed order.
    std::sort(files.begin(), files.end());

    bool allLoaded = true;
    for (const fs::path& file : files) {
        std::string error;
        std::optional<Json> json = readJsonFile(file.string(), &error);
        std::shared_ptr<const AnimatorController> controller;
        if (json) {
            controller = AnimatorController::fromJson(*json, &error);
            // fromJson sees just the parsed document, so the path is put in front of its message
            // here.
            if (!controller) error = file.string() + ": " + error;
        }
        if (!controller) {
            report(error);
            allLoaded = false;
            continue;
        }
        add(file.stem().string(), std::move(controller));
    }
    return allLoaded;
}

void AnimatorLibrary::add(std::string name, std::shared_ptr<const AnimatorController> controller) {
    controllers_[std::move(name)] = std::move(controller);
}

std::shared_ptr<const AnimatorController> AnimatorLibrary::get(std::string_view name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second;
}

}  // namespace eng
