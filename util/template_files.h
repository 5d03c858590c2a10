#pragma once
// Template tuning files: every *.json of a folder (data/templates/), each an
// object of template name -> {"builder": name, ...params}, read in file name
// order (a later entry for the same name replaces the earlier one).
#include <string>

namespace eng {
class TemplateLibrary;
}

namespace rs {

// False when the folder is missing or a file could not be read (the rest still load).
bool loadTemplateDirectory(eng::TemplateLibrary& library, const std::string& dir);

}  // namespace rs
