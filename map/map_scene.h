#pragma once
// Builds the map's scene objects: the scrolling map with its tile parent,
// overlays and weather, and the map-entity manager with its spawn parents,
// wired to the authored setup ("mapScene") and the loaded templates.
namespace eng {
class AssetDb;
class Transform;
class World;
}  // namespace eng

namespace rs {

class CMapManager;
class Config;
class IntVariable;
class MapEntityManager;

struct MapScene {
    CMapManager* map = nullptr;
    MapEntityManager* entities = nullptr;
};

// Registers the tile and decor templates of `db` too. The caller creates the
// Parents registry first (see Parents::Create) so every component finds it.
MapScene buildMapScene(eng::World& world, const eng::AssetDb& db, eng::Transform* parent, Config* config,
                       IntVariable* currentLevel);

}  // namespace rs
