/*
 * Runs the level table import from command-line arguments to the written file. The table and three
 * JSON files are read first, and the helpers report what does not fit as data issues, which are
 * looked at together before the import begins. The importer then edits the loaded levels tree
 * through pointers into it, and that same tree is dumped to the output. The tree must therefore
 * stay alive and keep its structure from the name lookup until the dump.
 */
#include "enemies/level_import_tool.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "enemies/level_data_importer.h"
#include "engine/services/data_check.h"
#include "engine/services/json.h"

namespace rs {
namespace {

constexpr int kOk = 0;
constexpr int kStopped = 1;
// Also returned when the output cannot be written.
constexpr int kBadUsage = 2;

// Binary mode keeps the bytes as they are; the importer trims any '\r'. An empty file counts as
// read, because inserting nothing sets the fail bit on `s`, not on `in`.
bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

// A failed read becomes a data issue, so the caller can go on to the other files and count their
// problems too.
std::optional<eng::Json> readJson(const std::string& path) {
    std::string error;
    auto j = eng::readJsonFile(path, &error);
    if (!j) {
        eng::DataFile file(path);
        eng::dataIssue("", "a readable JSON file", error);
    }
    return j;
}

// The entries of an asset file with their type and name, every one checked.
std::map<std::string, eng::Json*> definitionsByName(eng::Json& levels, const std::string& path) {
    eng::DataFile file(path);
    std::map<std::string, eng::Json*> byName;
    const eng::DataReader root(levels);
    for (const eng::DataReader& entry : root.items(0, 100000, true)) {
        const std::string type = entry.require<std::string>("type", "");
        const std::string name = entry.require<std::string>("name", "");
        // The pointers lead into `levels`, which arrives non-const, so writing through them is
        // allowed. If two definitions share a name, the later one is kept.
        if (type == "LevelDefinition" && !name.empty()) byName[name] = const_cast<eng::Json*>(&entry.json());
    }
    return byName;
}

// The position in the result gives the level number: element 0 is level 1.
std::vector<eng::Json*> definitionsInOrder(const eng::Json& config, const std::string& path,
                                           const std::map<std::string, eng::Json*>& byName,
                                           const std::string& levelsPath) {
    eng::DataFile file(path);
    std::vector<eng::Json*> out;
    for (const eng::DataReader& entry : eng::DataReader(config).items(0, 1000, true)) {
        if (entry.require<std::string>("type", "") != "Config") continue;
        const eng::DataReader levelConfig = entry.object("levelConfig");
        for (const eng::DataReader& n : levelConfig.list("levelDefinitions", 1, 100000)) {
            // A value that is not a string is handled like an unknown name, because
            // get<std::string>() would throw on it.
            const auto it = n.json().is_string() ? byName.find(n.json().get<std::string>()) : byName.end();
            // An unknown name adds no element, which would shift the levels after it; the reported
            // issue makes the tool stop before the import uses the list.
            if (it == byName.end())
                eng::dataIssue(n.path(), "the name of a level definition of " + levelsPath, eng::describeJson(n.json()));
            else
                out.push_back(it->second);
        }
        // Just the first Config entry counts.
        break;
    }
    return out;
}

std::vector<EnemyPair> enemyNames(const eng::Json& names, const std::string& path) {
    eng::DataFile file(path);
    std::vector<EnemyPair> out;
    if (!names.is_object()) {
        eng::dataIssue("", "an object with an \"enemies\" list", eng::describeJson(names));
        return out;
    }
    for (const eng::DataReader& e : eng::DataReader(names).list("enemies", 1, 1000, true)) {
        EnemyPair p{e.require<std::string>("name", ""), e.get<std::string>("obj", "")};
        // The name doubles as the template when "obj" is absent or empty.
        if (p.obj.empty()) p.obj = p.name;
        if (!p.name.empty()) out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

int runLevelImportTool(const std::vector<std::string>& args, const std::string& defaultDataDir, std::ostream& out,
                       std::ostream& err) {
    std::string data = defaultDataDir, table, outPath;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option standing last has no value to take, so it falls through to the usage message
        // instead of reading past the end.
        if ((a == "--data" || a == "--table" || a == "--out") && i + 1 < args.size()) {
            (a == "--data" ? data : a == "--table" ? table : outPath) = args[++i];
        } else {
            err << "usage: level_data_importer [--data DIR] [--table FILE] [--out FILE]\n";
            return kBadUsage;
        }
    }
    // Defaults are derived after the loop, so --data also applies when it comes after the other
    // options.
    if (table.empty()) table = data + "/levels.csv";
    const std::string configPath = data + "/config.json", levelsPath = data + "/levels.json",
                      namesPath = data + "/level_import.json";
    // Without --out the level file is overwritten in place.
    if (outPath.empty()) outPath = levelsPath;

    std::string text;
    if (!readText(table, text)) {
        err << "level_data_importer: cannot read " << table << "\n";
        return kBadUsage;
    }
    // Has to exist before the first JSON read, since it collects the issues reported from there
    // on.
    eng::DataCheck check;
    auto config = readJson(configPath);
    auto levels = readJson(levelsPath);
    auto names = readJson(namesPath);
    std::vector<eng::Json*> definitions;
    LevelDataImporter importer;
    // Past this test the three optionals are safe to dereference; a file that failed to load has
    // already left an issue.
    if (config && levels && names) {
        const auto byName = definitionsByName(*levels, levelsPath);
        definitions = definitionsInOrder(*config, configPath, byName, levelsPath);
        importer.enemies = enemyNames(*names, namesPath);
    }
    const std::vector<eng::DataIssue> issues = check.release();
    // Returning here keeps the output untouched and guarantees that `levels` holds a value for the
    // dump below.
    if (!issues.empty()) {
        err << "level_data_importer: " << issues.front().text();
        if (issues.size() > 1) err << " (and " << issues.size() - 1 << " more)";
        err << "\n";
        return kBadUsage;
    }

    const LevelImportResult r = importer.ImportLevelData(text, definitions);
    // Opening truncates the file, so this waits until the inputs are read and the import has run.
    // It also happens after a stopped import, which saves the lines applied before the bad one.
    std::ofstream f(outPath, std::ios::binary);
    if (!f || !(f << levels->dump(2) << "\n")) {
        err << "level_data_importer: cannot write " << outPath << "\n";
        return kBadUsage;
    }
    out << "level_data_importer: " << r.linesApplied << " levels imported into " << outPath << "\n";
    if (!r.complete) {
        err << "level_data_importer: " << table << ":" << r.failedLine << ": " << eng::cutText(r.error, 200) << "\n";
        return kStopped;
    }
    return kOk;
}

}  // namespace rs
