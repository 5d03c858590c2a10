// Authoring tool: imports the level table (data/levels.csv) into the level
// definitions (data/levels.json); see enemies/level_import_tool.h.
#include <iostream>
#include <string>
#include <vector>

#include "enemies/level_import_tool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return rs::runLevelImportTool(args, RUNESTORM_DATA_DIR, std::cout, std::cerr);
}
