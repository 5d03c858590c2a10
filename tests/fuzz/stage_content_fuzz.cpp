// The stage world's data files (configuration, template table, boss phases
// and behaviours): any text must read into defaults or values, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/json.h"
#include "engine/services/log.h"
#include "stageworld/content/behaviour_factory.h"
#include "stageworld/shell/game_assets.h"
#include "stageworld/shell/game_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::setSink({});
        return true;
    }();
    (void)quiet;
    auto j = eng::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!j) return 0;
    sw::GameConfig config;
    config.read(*j);
    sw::GameAssets assets;
    assets.read(*j);
    if (j->is_object() && j->contains("phases")) sw::readPhases((*j)["phases"], "fuzz");
    if (j->is_array()) sw::readPhases(*j, "fuzz");
    sw::readGraph(*j, *std::make_unique<sw::Pattern>(), "fuzz");
    return 0;
}
