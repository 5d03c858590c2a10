#pragma once
// The game's clips by name, synthesised from the JSON files of a folder
// (data/audio/) at start-up. A file holds {"clips": {"name": DESCRIPTION, ...}}
// with descriptions as in synth_json.h.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/services/json.h"

namespace eng {

class ClipLibrary {
public:
    // Every *.json of `dir`, sorted by file name. Bad entries are logged and
    // skipped; false when any was bad or the folder is missing.
    bool loadDirectory(const std::string& dir);
    bool addDocument(const Json& doc, const std::string& source);
    void add(ClipPtr clip);

    ClipPtr get(std::string_view name) const;  // null when unknown
    size_t size() const { return clips_.size(); }
    std::vector<std::string> names() const;

private:
    std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace eng
