#pragma once
// Shared set-up for run-core tests: a TestWorld with the shipped data loaded
// and the run scene built, or an empty asset db for unit tests.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/core_asset_types.h"
#include "core/core_data.h"
#include "core/events.h"
#include "core/run_scene.h"
#include "engine/assets/asset_db.h"
#include "engine/audio/clip_library.h"
#include "engine/testing/test_world.h"

namespace rs::testing {

inline std::string dataDir() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string();
}

// Silent pieces under the names the run scene's setup asks for.
inline const eng::ClipLibrary& musicClips() {
    static const eng::ClipLibrary lib = [] {
        eng::ClipLibrary l;
        for (const char* name : {"music_menu", "music_game", "music_boss"})
            l.add(std::make_shared<eng::AudioClip>(name, 8000, std::vector<float>(8000, 0.0f)));
        return l;
    }();
    return lib;
}

// Assets declared in code; `finish()` reads and loads them.
struct AssetFixture : ::testing::Test {
    eng::testing::TestWorld tw;
    AssetFixture() { registerCoreAssetTypes(tw.assets()); }
    template <class T>
    T& make(const std::string& name, eng::Json fields = eng::Json::object()) {
        std::string type = fields.value("type", "");
        return tw.assets().create<T>(name, type, std::move(fields));
    }
    void finish() { tw.assets().finishLoading(&tw.prefs(), &tw.clock()); }
};

// The shipped data and the run scene, one frame in (every start has run).
struct RunFixture : ::testing::Test {
    eng::testing::TestWorld tw;
    RunScene scene;

    RunSceneOptions options;

    RunFixture() {
        options.clips = &musicClips();
        options.dataDir = dataDir();
        boot();
    }

    void boot() {
        EXPECT_TRUE(loadCoreData(tw.assets(), dataDir(), &tw.prefs(), &tw.clock()));
        scene = buildRunScene(tw.world(), tw.assets(), options);
        tw.frame();
    }
    // Kill and relaunch on the same stored preferences.
    void relaunch() {
        tw.restart();
        boot();
    }

    template <class T>
    T& asset(const std::string& name) {
        T* a = tw.assets().get<T>(name);
        if (!a) throw std::runtime_error("no asset " + name);
        return *a;
    }
    Events& events() { return *scene.events; }
    GameManager& game() { return *scene.game; }
    App& app() { return *scene.app; }
    Config& config() { return *game().config; }
    float timeScale() { return tw.world().timeScale(); }
};

}  // namespace rs::testing
