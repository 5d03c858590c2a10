#pragma once
// Authored description of a map template: a background tile, a piece of a
// transition tile, or a loose decor group. Each is a list of sprite layers,
// some carrying a decor randomiser. The map scene registers a template
// builder per description, under the asset's name.
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vec.h"
#include "map/transition_tile.h"

namespace eng {
class AssetDb;
class SceneObject;
class TemplateLibrary;
}  // namespace eng

namespace rs {

struct DecorLayer {
    enum class Randomizer { None, Environment, Sprite, RandomSprite };

    std::string sprite;
    eng::Vec2 at;
    eng::Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
    int order = 0;       // sorting order inside the layer
    std::string sortingLayer = "Background";
    eng::Color color = eng::Color::white();
    bool flipX = false;

    Randomizer randomizer = Randomizer::None;
    float radius = 0;                 // > 0: the position may shift this far
    float presenceChance = -1;        // >= 0: the piece may be left out
    int other = -1;                   // layer index shown when this one is left out
    std::vector<std::string> sprites;  // variants to choose from
};

class TileTemplate : public eng::Asset {
public:
    enum class Kind { Tile, TransitionPiece, Decor };

    Kind kind = Kind::Tile;
    int size = 15;  // tiles only: height in world units
    EOrder order = EOrder::Medium;  // transition pieces only
    std::vector<DecorLayer> layers;

    void read(const eng::Json& fields, eng::AssetDb& db) override;
};

// Builds the described object tree under `root` (a template root).
void buildTileTemplate(eng::SceneObject& root, const TileTemplate& description);
// A template builder for every TileTemplate asset, by asset name.
void registerTileTemplates(eng::TemplateLibrary& templates, const eng::AssetDb& db);

}  // namespace rs
