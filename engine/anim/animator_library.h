#pragma once
// Animator controllers by name: usually one per file of data/animators/, named
// after the file ("goblin.json" is "goblin").
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace eng {

class AnimatorLibrary {
public:
    // Loads every *.json of `dir`, in file name order. A bad file is logged as
    // an error (and added to `errors`) and skipped; the rest still load.
    // Returns true when the folder exists and every file loaded.
    bool loadDirectory(const std::string& dir, std::vector<std::string>* errors = nullptr);
    // Replaces a controller of the same name.
    void add(std::string name, std::shared_ptr<const AnimatorController> controller);
    // Null when unknown.
    std::shared_ptr<const AnimatorController> get(std::string_view name) const;
    bool has(std::string_view name) const { return controllers_.find(name) != controllers_.end(); }
    size_t size() const { return controllers_.size(); }

private:
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace eng
