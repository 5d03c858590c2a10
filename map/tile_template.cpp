/*
 * Turns authored JSON into map template descriptions, and those into object trees. Reading fills a
 * description with its layers; registering gives the template library one builder per asset. When
 * a builder runs, it creates a child with a sprite renderer for each layer, then attaches the
 * randomisers. Sprite names stay plain text until that moment, so the sprite library is consulted
 * at building time and not while assets load.
 */
#include "map/tile_template.h"

#include "core/asset_refs.h"
#include "engine/assets/asset_db.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "map/background.h"
#include "map/biome.h"
#include "map/environement_randomizer.h"
#include "map/random_sprite.h"
#include "map/sprite_randomizer.h"

namespace rs {
namespace {

// A single number scales both axes alike, so 0.5 gives {0.5, 0.5}. Other values are read as a
// pair, and a missing key means {1, 1}.
eng::Vec2 readScale(const eng::Json& f) {
    auto it = f.find("scale");
    if (it == f.end()) return {1, 1};
    if (it->is_number()) return {it->get<float>(), it->get<float>()};
    return readVec2(f, "scale", {1, 1});
}

DecorLayer readLayer(const eng::Json& f, const std::string& owner) {
    DecorLayer l;
    l.sprite = eng::jsonGet(f, "sprite", "");
    l.at = readVec2(f, "at", {0, 0});
    l.scale = readScale(f);
    l.rotation = eng::jsonGet(f, "rotation", 0.0f);
    l.order = eng::jsonGet(f, "order", 0);
    l.sortingLayer = eng::jsonGet(f, "sortingLayer", "Background");
    if (f.contains("color")) l.color = readColor(f["color"], eng::Color::white());
    l.flipX = eng::jsonGet(f, "flipX", false);
    // An unknown name is logged together with the owning template and leaves the layer without a
    // randomiser; the rest of the layer is read as usual.
    const std::string kind = eng::jsonGet(f, "randomizer", "");
    if (kind == "environment")
        l.randomizer = DecorLayer::Randomizer::Environment;
    else if (kind == "sprite")
        l.randomizer = DecorLayer::Randomizer::Sprite;
    else if (kind == "randomSprite")
        l.randomizer = DecorLayer::Randomizer::RandomSprite;
    else if (!kind.empty())
        eng::Log::error(owner + ": unknown randomizer '" + kind + "'");
    l.radius = eng::jsonGet(f, "radius", 0.0f);
    // The fallback is negative because 0 is a real setting: any value from 0 up switches the
    // presence roll on when the tree is built.
    l.presenceChance = eng::jsonGet(f, "presenceChance", -1.0f);
    l.other = eng::jsonGet(f, "other", -1);
    l.sprites = readStringList(f, "sprites");
    return l;
}

const eng::Sprite* findSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    return eng::SpriteLibrary::shared().find(name);
}

// Empty names and names whose lookup gives null are dropped, so the result can be shorter than the
// authored list, or empty, but holds no null pointers.
std::vector<const eng::Sprite*> findSprites(const std::vector<std::string>& names) {
    std::vector<const eng::Sprite*> out;
    for (const std::string& n : names)
        if (const eng::Sprite* s = findSprite(n)) out.push_back(s);
    return out;
}

}  // namespace

void TileTemplate::read(const eng::Json& f, eng::AssetDb&) {
    const std::string kindText = eng::jsonGet(f, "kind", "tile");
    // Unrecognised text is not reported: the kind becomes Tile here, and the order below becomes
    // Medium.
    kind = kindText == "transitionPiece" ? Kind::TransitionPiece : kindText == "decor" ? Kind::Decor : Kind::Tile;
    size = eng::jsonGet(f, "size", Background::kDefaultSize);
    const std::string orderText = eng::jsonGet(f, "order", "Medium");
    order = orderText == "Low" ? EOrder::Low : orderText == "High" ? EOrder::High : EOrder::Medium;
    // Reading into the same asset again replaces its layers instead of appending to them.
    layers.clear();
    if (auto it = f.find("layers"); it != f.end() && it->is_array())
        for (const eng::Json& l : *it) layers.push_back(readLayer(l, "TileTemplate " + name()));
}

void buildTileTemplate(eng::SceneObject& root, const TileTemplate& d) {
    eng::World& world = root.world();
    // The kind decides only which component the root carries. The layers below are built the same
    // way for all kinds, and a decor group's root gets no component here.
    switch (d.kind) {
        case TileTemplate::Kind::Tile: root.addComponent<Background>().size = d.size; break;
        case TileTemplate::Kind::TransitionPiece: root.addComponent<TransitionTile>().order = d.order; break;
        case TileTemplate::Kind::Decor: break;
    }
    // Runs parallel to d.layers: piece i belongs to layer i. The second pass and `other` both
    // index by layer number, so a layer must not be skipped in the first pass.
    std::vector<eng::SceneObject*> pieces;
    pieces.reserve(d.layers.size());
    for (size_t i = 0; i < d.layers.size(); ++i) {
        const DecorLayer& l = d.layers[i];
        // A layer without a sprite still gets an object, named after its index, such as "Layer2",
        // which keeps the two lists aligned.
        eng::SceneObject& o = world.create(l.sprite.empty() ? "Layer" + std::to_string(i) : l.sprite, &root.transform());
        o.transform().setLocalPosition({l.at.x, l.at.y, 0});
        o.transform().setLocalScale({l.scale.x, l.scale.y, 1});
        if (l.rotation != 0) o.transform().setLocalZAngle(l.rotation);
        eng::SpriteRenderer& r = o.addComponent<eng::SpriteRenderer>();
        r.setSprite(findSprite(l.sprite));
        r.setSortingLayerIndex(eng::SortingLayers::indexOf(l.sortingLayer));
        r.setSortingOrder(l.order);
        r.setColor(l.color);
        r.setFlipX(l.flipX);
        pieces.push_back(&o);
    }
    // Randomisers after every piece exists, so `other` can point forwards.
    for (size_t i = 0; i < d.layers.size(); ++i) {
        const DecorLayer& l = d.layers[i];
        eng::SceneObject& o = *pieces[i];
        switch (l.randomizer) {
            case DecorLayer::Randomizer::None: break;
            case DecorLayer::Randomizer::Environment: {
                auto& e = o.addComponent<EnvironementRandomizer>();
                e.spriteSwap = true;
                // The authored numbers double as switches, with different off values: a radius of
                // 0 keeps the position fixed, while a presenceChance of 0 still enables the roll
                // and only a negative one disables it.
                e.randomizePosition = l.radius > 0;
                e.radius = l.radius;
                e.randomizePresence = l.presenceChance >= 0;
                e.presenceChance = l.presenceChance;
                // The default of -1 and any index past the end leave `other` unset. With four
                // layers, 0 to 3 are accepted, including indices later than i.
                if (l.other >= 0 && static_cast<size_t>(l.other) < pieces.size()) e.other = pieces[size_t(l.other)];
                e.sprites = findSprites(l.sprites);
                e.randomizeSprite = !l.sprites.empty();
                break;
            }
            case DecorLayer::Randomizer::Sprite: {
                auto& s = o.addComponent<SpriteRandomizer>();
                s.randomizePresence = l.presenceChance >= 0;
                s.presenceChance = l.presenceChance;
                s.sprites = findSprites(l.sprites);
                // Follows the authored names, not the sprites found, so it can be true with an
                // empty sprite list; SpriteRandomizer tests the list again before picking.
                s.randomizeSprite = !l.sprites.empty();
                break;
            }
            case DecorLayer::Randomizer::RandomSprite: o.addComponent<RandomSprite>().sprites = findSprites(l.sprites); break;
        }
    }
}

// Each builder captures a pointer to its asset, not a copy, so the assets in `db` must stay alive
// for as long as `templates` can build from them. The JSON passed to a builder is ignored.
void registerTileTemplates(eng::TemplateLibrary& templates, const eng::AssetDb& db) {
    for (const TileTemplate* t : db.all<TileTemplate>())
        templates.registerBuilder(t->name(), [t](eng::SceneObject& root, const eng::Json&) { buildTileTemplate(root, *t); });
}

}  // namespace rs
