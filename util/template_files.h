#pragma once
// Template tuning files: the *.json of a folder (data/templates/) whose names
// start with a prefix, each an object of template name -> {"builder": name,
// ...params}, read in file name order (a later entry for the same name
// replaces the earlier one).
#include <string>
#include <string_view>

namespace eng {
class TemplateLibrary;
}

namespace rs {

// False when the folder is missing or a file could not be read (the rest still load).
// An empty prefix reads every file.
bool loadTemplateDirectory(eng::TemplateLibrary& library, const std::string& dir, std::string_view prefix = {});

}  // namespace rs
