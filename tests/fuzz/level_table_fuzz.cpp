// The level table (data/levels.csv) as the importer reads it: any text
// applies its good lines to the level definitions and stops at a bad one
// with a reason; nothing indexes past the definitions.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "enemies/level_data_importer.h"
#include "engine/services/json.h"
#include "engine/services/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::setSink({});
        return true;
    }();
    (void)quiet;
    std::vector<eng::Json> defs(5, eng::Json::object());
    std::vector<eng::Json*> refs;
    for (eng::Json& d : defs) refs.push_back(&d);
    rs::LevelDataImporter importer;
    importer.enemies = {{"Draugr", "Draugr"}, {"Barbarian", "Barbarian"}, {"Bug", "Bug"}};
    const rs::LevelImportResult r =
        importer.ImportLevelData(std::string_view(reinterpret_cast<const char*>(data), size), refs);
    if (!r.complete && r.error.empty()) __builtin_trap();
    for (const eng::Json& d : defs)
        if (d.contains("numberOfWaves") && !(d["numberOfWaves"] >= 0 && d["numberOfWaves"] <= 100000)) __builtin_trap();
    return 0;
}
