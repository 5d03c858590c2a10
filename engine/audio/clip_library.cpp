/*
 * Builds audio clips from JSON descriptions and keeps them by name. loadDirectory() takes the
 * .json files lying directly in a folder and passes each parsed document to addDocument(), which
 * synthesizes the entries of its "clips" object and stores them through add(). A file or clip that
 * fails is reported and skipped while the rest still load, and the result is then false.
 */
#include "engine/audio/clip_library.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/synth_json.h"
#include "engine/services/data_check.h"
#include "engine/services/log.h"

namespace eng {

bool ClipLibrary::loadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        DataFile file(dir);
        dataIssue("", "a folder of clip files");
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // A later clip replaces an earlier one of the same name, so path order decides which stays:
    // between a.json and b.json, the one from b.json.
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const fs::path& p : files) {
        std::string error;
        auto doc = readJsonFile(p.string(), &error);
        if (!doc) {
            DataFile file(p.string());
            dataIssue("", "a readable JSON file", error);
            ok = false;
            continue;
        }
        ok = addDocument(*doc, p.string()) && ok;
    }
    return ok;
}

bool ClipLibrary::addDocument(const Json& doc, const std::string& source) {
    DataFile file(source);
    // The fallback is a null value, which fails the object check below, so a document without
    // "clips" is reported.
    const Json clips = jsonGet<Json>(doc, "clips", Json());
    if (!clips.is_object()) {
        dataIssue("clips", "an object of clips", describeJson(clips));
        return false;
    }
    bool ok = true;
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        std::string error;
        DataField field("clips." + it.key());
        auto clip = synthesizeClip(it.key(), it.value(), &error);
        if (!clip) {
            // Built by hand so that the synthesizer's own message is reported at the current file
            // and field.
            DataIssue issue{dataFilePath(), dataFieldPath(), {}, {}, error};
            dataIssue(std::move(issue));
            ok = false;
            continue;
        }
        if (clips_.count(it.key())) Log::warn("audio: clip " + it.key() + " redefined by " + source);
        add(std::make_shared<const AudioClip>(std::move(*clip)));
    }
    return ok;
}

void ClipLibrary::add(ClipPtr clip) {
    if (!clip) return;
    std::string name = clip->name();
    // Replacing an entry gives up only the library's share of the old clip; other holders of its
    // ClipPtr keep it alive.
    clips_[name] = std::move(clip);
}

ClipPtr ClipLibrary::get(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace eng
