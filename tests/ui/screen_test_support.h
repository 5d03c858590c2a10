#pragma once
// Screens drawn by the headless renderer and compared byte for byte with a
// committed image in tests/ui/golden/. After an intended change of the look:
// RUNESTORM_UPDATE_GOLDEN=1, run, then look at every rewritten image before
// committing it.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/headless_platform.h"
#include "engine/render/art/art_builder.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "tests/engine/render_test_support.h"
#include "tests/ui/ui_test_support.h"

namespace rs::testing {

namespace fs = std::filesystem;

inline const fs::path kGolden = fs::path(__FILE__).parent_path() / "golden";

inline void loadShippedArt() {
    static const bool loaded = [] {
        eng::art::loadArtDirectory(dataDir() + "/art", eng::SpriteLibrary::shared());
        return true;
    }();
    (void)loaded;
}

struct Screens : MenuFixture {
    void SetUp() override {
        (void)eng::testing::kHeadlessSdl;
        loadShippedArt();
        screen = {360, 640};
    }
    // Draws the world and compares it with golden/<name>.png (or rewrites it).
    void expectScreen(const std::string& name) {
        eng::HeadlessPlatform platform(int(screen.x), int(screen.y));
        ASSERT_TRUE(platform.ok());
        eng::Renderer renderer(platform.sdlRenderer());
        renderer.renderWorld(tw.world());
        eng::Image actual;
        ASSERT_TRUE(renderer.readPixels(actual));
        eng::testing::expectGoldenImage(actual, kGolden / (name + ".png"), name);
    }
};

}  // namespace rs::testing
