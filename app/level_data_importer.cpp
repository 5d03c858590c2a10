// Authoring tool: imports the level table (data/levels.csv) into the level
// definitions (data/levels.json). The table's enemy names are those of
// data/level_import.json; the definitions are taken in the order of the
// configuration's levelDefinitions (data/config.json), so line N fills level N.
//
//   level_data_importer [--data DIR] [--table FILE] [--out FILE]
//
// Exit codes: 0 every line applied; 1 the import stopped at a bad line (the
// lines before it are applied and written); 2 bad options or unreadable files.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/level_data_importer.h"
#include "engine/services/json.h"

namespace {

constexpr int kOk = 0;
constexpr int kStopped = 1;
constexpr int kBadUsage = 2;

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

std::optional<eng::Json> readJson(const std::string& path) {
    std::string error;
    auto j = eng::readJsonFile(path, &error);
    if (!j) std::cerr << "level_data_importer: " << error << "\n";
    return j;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = RUNESTORM_DATA_DIR, table, out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--data" || a == "--table" || a == "--out") && i + 1 < argc) {
            (a == "--data" ? data : a == "--table" ? table : out) = argv[++i];
        } else {
            std::cerr << "usage: level_data_importer [--data DIR] [--table FILE] [--out FILE]\n";
            return kBadUsage;
        }
    }
    if (table.empty()) table = data + "/levels.csv";
    const std::string levelsPath = data + "/levels.json";
    if (out.empty()) out = levelsPath;

    std::string text;
    if (!readText(table, text)) {
        std::cerr << "level_data_importer: cannot read " << table << "\n";
        return kBadUsage;
    }
    auto config = readJson(data + "/config.json");
    auto levels = readJson(levelsPath);
    auto names = readJson(data + "/level_import.json");
    if (!config || !levels || !names || !levels->is_array()) return kBadUsage;

    std::map<std::string, eng::Json*> byName;
    for (eng::Json& entry : *levels)
        if (entry.is_object() && entry.value("type", "") == "LevelDefinition") byName[entry.value("name", "")] = &entry;
    std::vector<eng::Json*> definitions;
    for (const eng::Json& cfg : *config) {
        if (!cfg.is_object() || cfg.value("type", "") != "Config") continue;
        const eng::Json order = eng::jsonGet(cfg, "levelConfig", eng::Json::object()).value("levelDefinitions", eng::Json::array());
        for (const eng::Json& n : order) {
            auto it = n.is_string() ? byName.find(n.get<std::string>()) : byName.end();
            if (it == byName.end()) {
                std::cerr << "level_data_importer: the configuration names a level definition that "
                          << levelsPath << " lacks: " << n.dump() << "\n";
                return kBadUsage;
            }
            definitions.push_back(it->second);
        }
        break;
    }

    rs::LevelDataImporter importer;
    importer.enemies = rs::LevelDataImporter::ReadPairs(names->value("enemies", eng::Json::array()));
    const rs::LevelImportResult r = importer.ImportLevelData(text, definitions);

    std::ofstream f(out, std::ios::binary);
    if (!f || !(f << levels->dump(2) << "\n")) {
        std::cerr << "level_data_importer: cannot write " << out << "\n";
        return kBadUsage;
    }
    std::cout << "level_data_importer: " << r.linesApplied << " levels imported into " << out << "\n";
    if (!r.complete) {
        std::cerr << "level_data_importer: " << table << ":" << r.failedLine << ": " << r.error << "\n";
        return kStopped;
    }
    return kOk;
}
