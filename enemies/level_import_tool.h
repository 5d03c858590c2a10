#pragma once
// The level importer as a function, so tests run it in-process: reads the
// level table (data/levels.csv by default) and writes it into the level
// definitions (data/levels.json), taken in the order of the configuration's
// levelDefinitions (data/config.json); enemy names come from
// data/level_import.json.
//
//   level_data_importer [--data DIR] [--table FILE] [--out FILE]
//
// Exit codes: 0 every line applied; 1 the import stopped at a bad line (the
// lines before it are applied and written); 2 bad options, or a file that
// cannot be read or does not fit its schema (one line naming the file, the
// field and what was expected; nothing is written).
#include <ostream>
#include <string>
#include <vector>

namespace rs {

int runLevelImportTool(const std::vector<std::string>& args, const std::string& defaultDataDir, std::ostream& out,
                       std::ostream& err);

}  // namespace rs
