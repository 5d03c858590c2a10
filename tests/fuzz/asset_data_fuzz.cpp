// Asset files (data/assets, config, levels, heroes): any bytes parse as a
// list of assets of the game's core types or are refused as data issues;
// reading and loading them never crashes, hangs or reads out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/core_asset_types.h"
#include "engine/assets/asset_db.h"
#include "engine/services/clock.h"
#include "engine/services/data_check.h"
#include "engine/services/json.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::setSink({});
        return true;
    }();
    (void)quiet;
    auto doc = eng::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc) return 0;
    eng::DataCheck check;
    eng::AssetDb db;
    rs::registerCoreAssetTypes(db);
    db.addJson(*doc, "fuzz.json");
    eng::Prefs prefs(nullptr);
    eng::FakeClock clock;
    db.finishLoading(&prefs, &clock);
    for (const eng::DataIssue& i : check.release()) (void)i.text();
    return 0;
}
