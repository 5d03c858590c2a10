#pragma once
// Shared by the render, text and platform tests: SDL without a display or a
// sound card, and art built from inline JSON into a private library.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/art/art_builder.h"
#include "engine/render/image.h"
#include "engine/render/sprite_library.h"
#include "engine/services/log.h"
#include "engine/services/json.h"

namespace eng::testing {

inline const bool kHeadlessSdl = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

// Builds the sprites of one art document into `lib`; fails the test on errors.
inline void addArt(SpriteLibrary& lib, const std::string& json) {
    auto doc = parseJson(json);
    ASSERT_TRUE(doc.has_value()) << json;
    art::ArtBuilder b;
    b.addDocument(*doc, "inline");
    ASSERT_TRUE(b.errors().empty()) << b.errors().front();
    lib.add(b.takeImages());
}

// A solid sprite of one colour.
inline const Sprite& solidSprite(SpriteLibrary& lib, const std::string& name, int w, int h, Rgba8 c) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, c);
    std::vector<SpriteImage> batch;
    batch.push_back({name, std::move(img), {0.5f, 0.5f}, {}, {}});
    lib.add(std::move(batch));
    return *lib.find(name);
}

// Compares a drawn frame byte for byte with the committed image `golden`, or
// rewrites that image when RUNESTORM_UPDATE_GOLDEN is set (then answers true:
// look at it before committing). A differing frame is saved in the temporary
// folder under a name of this process, so two builds failing at once keep
// their own images.
inline bool expectGoldenImage(const Image& actual, const std::filesystem::path& golden, const std::string& label) {
    if (std::getenv("RUNESTORM_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(golden.parent_path());
        EXPECT_TRUE(savePng(actual, golden.string())) << "cannot write " << golden;
        return true;
    }
    Image expected;
    if (!loadPng(golden.string(), expected)) {
        ADD_FAILURE() << "missing " << golden;
        return false;
    }
    const bool sameSize = actual.width == expected.width && actual.height == expected.height;
    const size_t differing = countDifferentPixels(actual, expected);
    if (!sameSize || differing != 0) {
        const std::filesystem::path out = std::filesystem::path(::testing::TempDir()) /
                                          (label + "." + std::to_string(::getpid()) + ".actual.png");
        savePng(actual, out.string());
        if (sameSize)
            ADD_FAILURE() << label << ": " << differing << " of " << actual.width * actual.height
                          << " pixels differ; actual image: " << out.string();
        else
            ADD_FAILURE() << label << ": drawn " << actual.width << "x" << actual.height << ", committed "
                          << expected.width << "x" << expected.height << "; actual image: " << out.string();
    }
    return false;
}

// The repository folder this file sits in.
inline std::string testsDir() {
    std::string f = __FILE__;
    return f.substr(0, f.find_last_of('/'));
}

}  // namespace eng::testing
