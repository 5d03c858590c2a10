/*
 * Checks the full-screen overlays and the weather that a biome switches on and off, and the fades
 * between them. The fixture gives biomeA a glow and rain, biomeB light rays and snow, and biomeC
 * none of these, then hands the overlay objects to the map in wire(), before the map starts. Tests
 * change the level, call UpdateCurrentBiome() and advance the clock by a little over a second so
 * that a fade has ended before its result is read. The last test needs no world and calls Biome
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "map/biome.h"
#include "map/fade_script.h"
#include "tests/map/map_test_support.h"

namespace rs::testing {
namespace {

// Pure red, green and blue at the same alpha, so a glow picked with the wrong index cannot pass
// for the right one.
const eng::Color kRed{1, 0, 0, 0.5f}, kGreen{0, 1, 0, 0.5f}, kBlue{0, 0, 1, 0.5f};
const eng::Color kRays{1, 0.9f, 0.8f, 0.3f};

struct Overlays : MapFixture {
    FadeScript* fade = nullptr;
    FadeScript* glow = nullptr;
    eng::ParticleSystem* rain = nullptr;
    eng::ParticleSystem* snow = nullptr;
    eng::ParticleSystem* snowChild = nullptr;

    Overlays() {
        auto hex = [](eng::Color c) { return eng::Json::array({c.r, c.g, c.b, c.a}); };
        // A: glow and rain; B: light rays and snow; C: nothing.
        biomes["biomeA"]["useGlow"] = true;
        biomes["biomeA"]["glowColor"] = eng::Json::array({hex(kRed), hex(kGreen), hex(kBlue)});
        biomes["biomeA"]["useRain"] = true;
        biomes["biomeB"]["useGodRay"] = true;
        biomes["biomeB"]["useSnow"] = true;
        // The last number is the glow colour index. Two levels share biomeA with indexes 1 and 2,
        // which give green and blue; the rows without a number use index 0.
        levels = {{"levelA", 1, "biomeA", 1}, {"levelA2", 2, "biomeA", 2}, {"levelB", 3, "biomeB"}, {"levelC", 4, "biomeC"}};
    }

    // Called from wire(), while mapObject is still inactive; build() activates it once the map's
    // pointers are set.
    FadeScript& overlay(const char* name, eng::Color color, bool active) {
        eng::SceneObject& o = tw.world().create(name, &mapObject->transform());
        o.addComponent<eng::SpriteRenderer>().setColor(color);
        FadeScript& f = o.addComponent<FadeScript>();
        o.setActive(active);
        return f;
    }
    eng::ParticleSystem& weather(const char* name, eng::Transform& parent) {
        eng::ParticleSystem& ps = tw.world().create(name, &parent).addComponent<eng::ParticleSystem>();
        // With this off, a playing system means the map started it, not that it began by itself.
        ps.main.playOnAwake = false;
        return ps;
    }
    void wire() override {
        fade = &overlay("Fade", eng::Color::white(), false);
        glow = &overlay("Glow", kRays, true);
        rain = &weather("Rain", mapObject->transform());
        snow = &weather("Snow", mapObject->transform());
        // A child of snow that the map is never given, so it can only follow the snow through its
        // parent.
        snowChild = &weather("SnowFine", snow->transform());
        map->fade = fade;
        map->glow = glow;
        map->rain = rain;
        map->snow = snow;
    }
    eng::Color fadeColor() const { return fade->sr->color(); }
    bool shown(const FadeScript* f) const { return f->sceneObject().activeSelf(); }
};

TEST_F(Overlays, TheFirstBiomeIsAdoptedAtOnce) {
    build();
    EXPECT_TRUE(shown(fade));
    EXPECT_EQ(fadeColor(), kGreen) << "glowColorIndex 1 of level 1, set instantly";
    EXPECT_TRUE(rain->isPlaying());
    EXPECT_FALSE(snow->isPlaying());
    // Fades last one second; 1.1 leaves a few frames to spare.
    tw.advance(1.1f);
    EXPECT_FALSE(shown(glow)) << "the rays fade out: biomeA has none";
}

struct BiomeCase {
    int level;
    bool glowShown, raysShown, raining, snowing;
};

TEST_F(Overlays, EachBiomeSwitchesItsOverlaysAndWeather) {
    // build() starts in A, so the order runs A, B, C and back to A. Along the way the glow, the
    // rays, the rain and the snow are each seen both on and off.
    const BiomeCase cases[] = {
        {3, false, true, false, true},  // B: rays and snow
        {4, false, false, false, false},  // C: nothing
        {1, true, false, true, false},  // A: glow and rain
    };
    build();
    for (const BiomeCase& c : cases) {
        SCOPED_TRACE(c.level);
        level->Value = c.level;
        ASSERT_TRUE(map->UpdateCurrentBiome(false));
        tw.advance(1.1f);
        EXPECT_EQ(shown(fade), c.glowShown);
        EXPECT_EQ(shown(glow), c.raysShown);
        EXPECT_EQ(rain->isPlaying(), c.raining);
        EXPECT_EQ(snow->isPlaying(), c.snowing);
        EXPECT_EQ(snowChild->isPlaying(), c.snowing) << "snow plays and stops with its children";
        if (c.raysShown) {
            EXPECT_EQ(glow->sr->color(), kRays) << "the rays come back in their own colour";
        }
    }
}

TEST_F(Overlays, AGlowFadeTakesASecondTowardsTheLevelsColour) {
    build();
    // Passing through B hides the glow first, so the return to A has to show it again and fade it
    // in.
    level->Value = 3;
    map->UpdateCurrentBiome(false);
    tw.advance(1.1f);
    level->Value = 2;  // back to A, glow colour index 2
    map->UpdateCurrentBiome(false);
    EXPECT_TRUE(shown(fade));
    tw.advance(0.5f);
    const eng::Color mid = fadeColor();
    // The bounds are wide so that the test does not depend on the exact curve. A jump straight to
    // blue would read 1 and fail.
    EXPECT_GT(mid.b, 0.2f);
    EXPECT_LT(mid.b, 0.8f);
    tw.advance(0.6f);
    EXPECT_EQ(fadeColor(), kBlue);
}

TEST_F(Overlays, AFadeDuringAFadeOutStaysShown) {
    build();
    fade->FadeOut();
    // The fade-out would end at 1 s. The new fade begins at 0.5 s and the check comes at 1.7 s,
    // after both would have finished, so a leftover hide would show.
    tw.advance(0.5f);
    fade->Fade(kRed, false);
    tw.advance(1.2f);
    EXPECT_TRUE(shown(fade)) << "the interrupted fade-out does not hide the new fade";
    EXPECT_EQ(fadeColor(), kRed);
}

TEST_F(Overlays, FadeOutOnlyActsOnAShownOverlayAndEndsHidden) {
    build();
    tw.advance(1.1f);
    ASSERT_FALSE(shown(glow));
    glow->FadeOut();  // hidden: nothing to do
    EXPECT_FALSE(shown(glow));

    fade->FadeOut();
    tw.advance(0.5f);
    EXPECT_TRUE(shown(fade));
    // Halfway through, the overlay is still active but already fainter than its full alpha of 0.5;
    // it is hidden only at the end.
    EXPECT_LT(fadeColor().a, kGreen.a);
    tw.advance(0.6f);
    EXPECT_FALSE(shown(fade));
    EXPECT_EQ(fadeColor().a, 0);
}

TEST_F(Overlays, PlacementSitsAtTheTopOfTheBoundsCentredOrFromTheLeft) {
    build();
    // Left, bottom, width and height: x runs from -4 to 4 and y from -9 to 9. The offset is added
    // to the top edge, 9 + 1 = 10, and to the centre, 0 + 0.5, or with isTopLeft to the left edge,
    // -4 + 0.5 = -3.5.
    const eng::Rect bounds{-4, -9, 8, 18};
    fade->Place({0.5f, 1}, bounds);
    EXPECT_EQ(fade->transform().position(), (eng::Vec3{0.5f, 10, 0}));
    glow->isTopLeft = true;
    glow->Place({0.5f, 1}, bounds);
    EXPECT_EQ(glow->transform().position(), (eng::Vec3{-3.5f, 10, 0}));
}

struct GlowIndexCase {
    std::vector<eng::Color> colors;
    int index;
    eng::Color expected;
};

TEST(BiomeGlow, IndexesWrapAroundTheList) {
    // With three colours, 4 wraps to 1 and -1 to 2, the last. In C++ -1 % 3 is -1, so a plain
    // remainder would index before the list. An empty list must give white without dividing by its
    // size.
    const GlowIndexCase cases[] = {
        {{kRed, kGreen, kBlue}, 0, kRed}, {{kRed, kGreen, kBlue}, 4, kGreen}, {{kRed, kGreen, kBlue}, -1, kBlue},
        {{kRed}, 7, kRed}, {{}, 2, eng::Color::white()},
    };
    for (const GlowIndexCase& c : cases) {
        Biome b;
        b.glowColor = c.colors;
        EXPECT_EQ(b.GetGlowColor(c.index), c.expected) << c.index << " of " << c.colors.size();
    }
    EXPECT_EQ(Biome{}.GetGlowColor(3), eng::Color::white()) << "a new biome glows white";
}

}  // namespace
}  // namespace rs::testing
