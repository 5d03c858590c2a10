#pragma once
// Shared by the render, text and platform tests: SDL without a display or a
// sound card, and art built from inline JSON into a private library.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/art/art_builder.h"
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

// The repository folder this file sits in.
inline std::string testsDir() {
    std::string f = __FILE__;
    return f.substr(0, f.find_last_of('/'));
}

}  // namespace eng::testing
