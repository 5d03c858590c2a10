/*
 * Fills the map's fields of a JSON report by walking from the app singleton through the game
 * manager to the map and map-entity managers. Any of these links may be null; the fields are
 * written all the same, the biome as null and the counters as 0.
 */
#include "map/map_report.h"

#include "core/app.h"
#include "map/biome.h"
#include "map/map_entity_manager.h"
#include "map/map_manager.h"

namespace rs {

void fillMapReport(eng::Json& out) {
    const App* app = App::instance.get();
    const GameManager* game = app ? app->game.get() : nullptr;
    const CMapManager* map = game ? game->mapManager.get() : nullptr;
    const MapEntityManager* entities = game ? game->mapEntityManager.get() : nullptr;
    out["biome"] = map && map->currentBiome ? eng::Json(map->currentBiome->name()) : eng::Json(nullptr);
    out["chestsSpawned"] = entities ? entities->chestsSpawned : 0;
    out["chestsDestroyed"] = entities ? entities->chestsDestroyed : 0;
    out["barrelsSpawned"] = entities ? entities->barrelsSpawned : 0;
    out["barrelsDestroyed"] = entities ? entities->barrelsDestroyed : 0;
}

}  // namespace rs
