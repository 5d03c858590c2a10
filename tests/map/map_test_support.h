#pragma once
// A small world for map tests: three biomes with simple tile templates, a
// level table (levels 1-2 biomeA, 3 biomeB, 4 biomeC), a camera at the
// origin, the Parents registry and a map manager wired to them.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/core_asset_types.h"
#include "core/int_variable.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/testing/test_world.h"
#include "map/background.h"
#include "map/map_manager.h"
#include "map/parents.h"

namespace rs::testing {

constexpr float kFrame = eng::testing::TestWorld::kFrame;

struct MapFixture : ::testing::Test {
    static constexpr float kHalfView = 5;  // the camera's orthographic size

    eng::testing::TestWorld tw;
    Config* config = nullptr;
    IntVariable* level = nullptr;
    eng::Camera* camera = nullptr;
    Parents* parents = nullptr;
    CMapManager* map = nullptr;
    eng::SceneObject* mapObject = nullptr;

    // Declared at build(): tests may change them first.
    std::map<std::string, eng::Json> biomes{
        {"biomeA", {{"backgrounds", {"tileA1", "tileA2", "tileA3"}}}},
        {"biomeB", {{"backgrounds", {"tileB1"}}}},
        {"biomeC", {{"backgrounds", {"tileC1", "tileC2"}}}},
    };
    struct LevelRow {
        std::string name;
        int startingLevel;
        std::string biome;
        int glowColorIndex = 0;
    };
    std::vector<LevelRow> levels{{"levelA", 1, "biomeA"}, {"levelB", 3, "biomeB"}, {"levelC", 4, "biomeC"}};

    MapFixture() {
        registerCoreAssetTypes(tw.assets());
        for (const char* t : {"tileA1", "tileA2", "tileA3", "tileB1", "tileC1", "tileC2"}) tileTemplate(t);
        for (const char* p : {"fromA", "toA", "fromB", "toB", "fromC", "toC"}) pieceTemplate(p);
    }

    void declare() {
        for (auto& [name, fields] : biomes) {
            eng::Json f = {{"transitionFrom", "from" + name.substr(5)}, {"transitionTo", "to" + name.substr(5)}};
            for (auto it = fields.begin(); it != fields.end(); ++it) f[it.key()] = it.value();
            make(name, "Biome", f);
        }
        eng::Json names = eng::Json::array();
        for (const LevelRow& l : levels) {
            make(l.name, "LevelDefinition",
                 {{"startingLevel", l.startingLevel}, {"biome", l.biome}, {"glowColorIndex", l.glowColorIndex},
                  {"enemies", {"x"}}});
            names.push_back(l.name);
        }
        make("config", "Config", {{"levelConfig", {{"levelDefinitions", names}}}});
        make("currentLevel", "IntVariable", {{"DefaultValue", 1}});
    }

    void make(const std::string& name, const std::string& type, eng::Json fields) {
        fields["type"] = type;
        tw.assets().addJson(eng::Json::array({[&] {
                                eng::Json j = fields;
                                j["name"] = name;
                                return j;
                            }()}),
                            "test");
    }
    // A tile: a Background of the default size and nothing else.
    void tileTemplate(const std::string& name) {
        tw.world().templates().registerBuilder(name, [](eng::SceneObject& root, const eng::Json&) {
            root.addComponent<Background>();
        });
    }
    void pieceTemplate(const std::string& name) {
        tw.world().templates().registerBuilder(name, [](eng::SceneObject&, const eng::Json&) {});
    }

    // Loads the assets and builds the scene; the first frame runs the starts and fills.
    void build(float halfView = kHalfView) {
        declare();
        tw.assets().finishLoading(&tw.prefs(), &tw.clock());
        config = tw.assets().get<Config>("config");
        level = tw.assets().get<IntVariable>("currentLevel");
        eng::SceneObject& cam = tw.world().create("Main Camera");
        cam.setTag("MainCamera");
        camera = &cam.addComponent<eng::Camera>();
        camera->setOrthographicSize(halfView);
        parents = &Parents::Create(tw.world());
        mapObject = &tw.world().create("Map");
        mapObject->setActive(false);
        map = &mapObject->addComponent<CMapManager>();
        map->config = config;
        map->currentLevel = level;
        map->camera = camera;
        map->backgroundParent = &tw.world().create("Backgrounds", &mapObject->transform());
        wire();
        mapObject->setActive(true);
        tw.frame();
    }
    // Hook for fixtures that add overlays before the map starts.
    virtual void wire() {}

    std::vector<Background*> tiles() const {
        std::vector<Background*> out;
        for (const auto& r : map->backgrounds) out.push_back(r.get());
        return out;
    }
    std::string tileName(size_t i) const { return map->backgrounds[i]->sceneObject().name(); }
    // The template a tile was copied from, by name (a transition tile's own name).
    std::string sourceName(const Background& b) const {
        return b.source ? b.source->name() : b.sceneObject().name();
    }
    float topEdge() const {
        const Background* top = map->backgrounds.back().get();
        return top->transform().position().y + top->size * 0.5f;
    }
    float bottomEdge() const {
        const Background* low = map->backgrounds.front().get();
        return low->transform().position().y - low->size * 0.5f;
    }
};

}  // namespace rs::testing
