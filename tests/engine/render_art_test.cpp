// Generated art: shapes rasterise with anti-aliased edges, palettes, extends
// and frames resolve, bad descriptions are reported, the packer never
// overlaps, and the shipped data/art set is complete and keeps its colour
// families apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/art/raster.h"
#include "engine/render/shelf_packer.h"
#include "tests/engine/render_test_support.h"

namespace eng {
namespace {

using art::ArtBuilder;

// Feeds small JSON drawing descriptions to ArtBuilder, directly or through addArt into a
// SpriteLibrary, and checks single pixels whose values can be worked out by hand. The direct route
// is parse, addDocument, errors, then takeImages; the library route ends in a named Sprite read
// through its texture. Each test builds its own library, builder or packer, so none depends on
// another having run. The last test loads the art directory from disk and reduces sprites to a
// Tone, so changing a colour in the data can fail it with no code change.
TEST(render_ArtRaster, ShapesCoverInsideNotOutsideAndBlendAtTheEdge) {
    struct Case {
        const char* layer;
        // These are pixel indices; the centre lies half a pixel further on. For the circle, pixel
        // (26, 16) has its centre at (26.5, 16.5), 10.51 from (16, 16), so it is 0.21 outside the
        // radius of 10.3.
        Vec2 inside, outside, edge;  // pixel centres
    };
    // Sizes are chosen so each edge pixel's centre lies 0.2 px outside the
    // outline, inside the one-pixel ramp.
    const Case cases[] = {
        {R"({"shape": "circle", "at": [16, 16], "r": 10.3, "fill": "#FFFFFF"})", {16, 16}, {16, 29}, {26, 16}},
        {R"({"shape": "ellipse", "at": [16, 16], "rx": 12, "ry": 5.3, "fill": "#FFFFFF"})", {26, 16}, {16, 23}, {16, 21}},
        {R"({"shape": "rect", "at": [16, 16], "w": 20, "h": 10.6, "corner": 3, "fill": "#FFFFFF"})", {7, 16}, {16, 24}, {16, 21}},
        {R"({"shape": "polygon", "points": [[4, 4], [28.5, 4], [4, 28.5]], "fill": "#FFFFFF"})", {8, 8}, {24, 24}, {15, 16}},
        {R"({"shape": "star", "at": [16, 16], "points": 5, "r": 14, "inner": 6, "fill": "#FFFFFF"})", {16, 12}, {4, 8}, {16, 16}},
        {R"({"shape": "ring", "at": [16, 16], "r": 12.3, "inner": 8.3, "fill": "#FFFFFF"})", {26, 16}, {16, 16}, {28, 16}},
        {R"({"shape": "capsule", "from": [6, 16], "to": [26, 16], "r": 4.3, "fill": "#FFFFFF"})", {16, 16}, {16, 24}, {16, 20}},
    };
    for (const Case& c : cases) {
        auto doc = parseJson(std::string(R"({"sprites": [{"name": "s", "size": [32, 32], "layers": [)") + c.layer + "]}]}");
        ASSERT_TRUE(doc);
        ArtBuilder b;
        b.addDocument(*doc, "t");
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        ASSERT_TRUE(b.errors().empty()) << c.layer << ": " << b.errors().front();
        auto images = b.takeImages();
        ASSERT_EQ(images.size(), 1u);
        const Image img = images[0].picture();
        auto alphaAt = [&](Vec2 p) { return img.at(int(p.x), int(p.y)).a; };
        EXPECT_EQ(alphaAt(c.inside), 255) << c.layer;
        EXPECT_EQ(alphaAt(c.outside), 0) << c.layer;
        // The star's third point is its own centre, which is solid fill, so the partial alpha
        // check leaves that row out.
        if (std::string(c.layer).find("star") == std::string::npos) {
            int e = alphaAt(c.edge);
            EXPECT_GT(e, 0) << c.layer << " edge";
            EXPECT_LT(e, 255) << c.layer << " edge";
        }
    }
}

TEST(render_ArtBuilder, PaletteGradientsOutlinesExtendsAndFrames) {
    SpriteLibrary lib;
    testing::addArt(lib, R"({
      "palette": {"hot": "#FF0000", "cold": "#0000FF"},
      "sprites": [
        {"name": "dot", "size": [20, 20], "pivot": [0.5, 0],
         "layers": [{"shape": "circle", "at": [10, 10], "r": 6, "fill": "$hot", "outline": {"width": 2, "color": "#000000"}}]},
        {"name": "dot_cold", "extends": "dot", "colors": {"hot": "$cold"}},
        {"name": "bar", "size": [10, 2], "layers": [{"shape": "rect", "at": [5, 1], "w": 10, "h": 2,
           "fill": {"linear": {"angle": 0, "stops": [[0, "#000000"], [1, "$cold@0.5"]]}}}]},
        {"name": "blink", "size": [8, 8], "layers": [{"shape": "circle", "at": [4, 4], "r": 3, "fill": "#FFFFFF"}],
         "frames": [{}, {"0": {"r": 1}}, {"colors": {}, "0": {"fill": "$hot"}}]}
      ]})");
    const Sprite* dot = lib.find("dot");
    ASSERT_NE(dot, nullptr);
    // This has to come before the first pixel() call below, since reading a pixel is what fills
    // the texture.
    EXPECT_FALSE(dot->texture->filled()) << "painted only when first read";
    EXPECT_EQ(dot->texture->width(), lib.find("bar")->texture->width()) << "sizes are known before";
    EXPECT_EQ(dot->pixel(10, 10), (Rgba8{255, 0, 0, 255}));
    EXPECT_TRUE(dot->texture->filled());
    // The centre of (10, 3) is 6.52 from the circle's centre, beyond the radius of 6 but within
    // the 2 px outline that ends at 8, so it is solid black.
    EXPECT_EQ(dot->pixel(10, 3), (Rgba8{0, 0, 0, 255})) << "outline outside the fill";
    EXPECT_EQ(dot->pivot, (Vec2{0.5f, 0}));
    // The child redefines only the palette name "hot"; the inherited layer still says "$hot" and
    // now resolves through it to blue.
    EXPECT_EQ(lib.find("dot_cold")->pixel(10, 10), (Rgba8{0, 0, 255, 255})) << "own colours over the base";
    EXPECT_EQ(lib.find("dot_cold")->pivot, (Vec2{0.5f, 0})) << "inherits the base";
    // Across 10 pixels the first centre is at t = 0.05 and the last at 0.95, so blue is about 13
    // on the left and 242 on the right.
    Rgba8 left = lib.find("bar")->pixel(0, 0), right = lib.find("bar")->pixel(9, 1);
    EXPECT_LT(left.b, 30);
    EXPECT_GT(right.b, 200);
    EXPECT_NEAR(right.a, (1 - 0.5 * 0.95) * 255, 1) << "alpha runs from 1 to 0.5; this pixel is at t = 0.95";
    // Frames are numbered from 0 as a suffix, and the bare name must exist as well, showing the
    // same picture as frame 0.
    for (const char* n : {"blink", "blink_0", "blink_1", "blink_2"}) EXPECT_NE(lib.find(n), nullptr) << n;
    EXPECT_EQ(lib.find("blink")->pixel(4, 4), lib.find("blink_0")->pixel(4, 4));
    // The centre of (4, 2) is 1.58 from the circle's centre: covered at the base radius of 3, but
    // past the soft edge at radius 1.
    EXPECT_EQ(lib.find("blink_1")->pixel(4, 2).a, 0) << "frame 1 shrinks the circle";
    // The key "0" in a frame names the layer to override, here replacing only its fill.
    EXPECT_EQ(lib.find("blink_2")->pixel(4, 4), (Rgba8{255, 0, 0, 255}));
}

TEST(render_ArtBuilder, AScaledSpriteIsTheSameDrawingLarger) {
    SpriteLibrary lib;
    testing::addArt(lib, R"({"sprites": [
        {"name": "ring", "size": [20, 10], "slice": 3,
         "layers": [{"shape": "rect", "at": [10, 5], "w": 12, "h": 6, "fill": "#FF0000", "outline": {"width": 1, "color": "#000000"}},
                    {"shape": "polygon", "points": [[0, 0], [4, 0], [0, 4]], "fill": "#00FF00"}]},
        {"name": "ring_big", "extends": "ring", "scale": 3}
      ]})");
    const Sprite* small = lib.find("ring");
    const Sprite* big = lib.find("ring_big");
    ASSERT_TRUE(small && big);
    EXPECT_EQ(big->width, 60);
    EXPECT_EQ(big->height, 30);
    // The nine-slice border scales with the drawing: 3 * 3 = 9.
    EXPECT_EQ(big->border.left, 9);
    // Every small pixel that is fully inside a shape is inside it three times larger too.
    const struct {
        int x, y;
    } points[] = {{10, 5}, {4, 3}, {15, 7}, {1, 1}, {3, 4}, {18, 9}};
    // Adding 1 picks the middle of each 3 x 3 block, whose centre is the same point of the
    // drawing. Small pixel 10 has its centre at 10.5, and big pixel 31 at 31.5 / 3 = 10.5.
    for (const auto& p : points) EXPECT_EQ(big->pixel(p.x * 3 + 1, p.y * 3 + 1), small->pixel(p.x, p.y)) << p.x << "," << p.y;
    // The rectangle's lower edge is at 8 * 3 = 24 and its outline reaches 27, so row 25 is outline
    // and row 22 is still fill.
    EXPECT_EQ(big->pixel(30, 25).a, 255) << "the outline is three pixels wide";
    EXPECT_EQ(big->pixel(30, 25).r, 0);
    EXPECT_EQ(big->pixel(30, 22).r, 255);

    auto doc = parseJson(R"({"sprites": [{"name": "x", "size": [4, 4], "scale": 0, "layers": []},
                                         {"name": "y", "size": [512, 4], "scale": 4, "layers": []}]})");
    ArtBuilder b;
    b.addDocument(*doc, "scale.json");
    // Fatal, because the lines below index both entries. The second sprite's 512 is multiplied to
    // 2048 before its size is refused.
    ASSERT_EQ(b.errors().size(), 2u);
    EXPECT_NE(b.errors()[0].find("\"scale\""), std::string::npos);
    EXPECT_NE(b.errors()[1].find("after \"scale\""), std::string::npos);
}

TEST(render_ArtBuilder, ReportsBadDescriptionsAndKeepsTheRest) {
    auto doc = parseJson(R"({"sprites": [
        {"name": "ok", "size": [4, 4], "layers": [{"shape": "circle", "at": [2, 2], "r": 2, "fill": "#FFFFFF"}]},
        {"name": "blob", "size": [4, 4], "layers": [{"shape": "blob", "fill": "#FFFFFF"}]},
        {"name": "nocolour", "size": [4, 4], "layers": [{"shape": "circle", "fill": "$missing"}]},
        {"name": "huge", "size": [5000, 4]},
        {"name": "orphan", "extends": "nobody"},
        {"size": [4, 4]}
    ]})");
    ASSERT_TRUE(doc);
    ArtBuilder b;
    b.addDocument(*doc, "bad.json");
    // Matches on a fragment, so the expected texts need not repeat the whole message.
    auto has = [&](std::string_view s) {
        return std::any_of(b.errors().begin(), b.errors().end(), [&](auto& e) { return e.find(s) != std::string::npos; });
    };
    EXPECT_TRUE(has("bad.json: sprite 'blob' layer 0: unknown shape 'blob'"));
    EXPECT_TRUE(has("'nocolour' layer 0: bad colour"));
    EXPECT_TRUE(has("'huge': \"size\""));
    EXPECT_TRUE(has("extends unknown sprite 'nobody'"));
    EXPECT_TRUE(has("without a name"));
    auto images = b.takeImages();
    std::vector<std::string> names;
    for (auto& i : images) names.push_back(i.name);
    // Names keep document order. A sprite whose only layer is bad still yields an image, so
    // sprites that extend or look up that name can find it.
    EXPECT_EQ(names, (std::vector<std::string>{"ok", "blob", "nocolour"})) << "bad layers are skipped, bad sprites dropped";
}

TEST(render_ShelfPacker, PlacementsStayInsideTheirPageAndNeverOverlap) {
    ShelfPacker p(64, 64, 1);
    struct R {
        int w, h;
        ShelfPacker::Placement at;
    };
    std::vector<R> rects;
    for (int i = 0; i < 40; ++i) {
        // Fixed arithmetic instead of random numbers keeps failures repeatable. Widths run from 3
        // to 21 and heights from 3 to 15; i = 1 gives 10 x 8.
        int w = 3 + (i * 7) % 19, h = 3 + (i * 5) % 13;
        rects.push_back({w, h, p.insert(w, h)});
    }
    rects.push_back({100, 10, p.insert(100, 10)});  // larger than a page: a page of its own
    EXPECT_GT(p.pageCount(), 1);
    for (size_t i = 0; i < rects.size(); ++i) {
        const R& a = rects[i];
        // Compared with the page's used extent and not with 64, since the 100-wide rectangle has a
        // page that is larger than the rest.
        EXPECT_LE(a.at.x + a.w, p.usedWidth(a.at.page));
        EXPECT_LE(a.at.y + a.h, p.usedHeight(a.at.page));
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const R& b = rects[j];
            if (a.at.page != b.at.page) continue;
            // Two rectangles are apart if one ends at or before the start of the other on either
            // axis. Touching edges pass: x = 0 with width 10 is apart from x = 10.
            bool apart = a.at.x + a.w <= b.at.x || b.at.x + b.w <= a.at.x || a.at.y + a.h <= b.at.y || b.at.y + b.h <= a.at.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

// Average hue (degrees) and the darkest luminance of a sprite's opaque pixels.
struct Tone {
    float hue = 0, saturation = 0, darkest = 1;
};
// Averages the colour first and takes the hue of that mean. Averaging hues directly would go wrong
// at the wrap, where reds at 350 and 10 degrees would average to 180.
Tone toneOf(const Sprite& s) {
    double r = 0, g = 0, b = 0, n = 0;
    float darkest = 1;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            Rgba8 p = s.pixel(x, y);
            // Leaves out soft edges and faint glows, so only nearly opaque pixels decide the tone.
            if (p.a < 200) continue;
            r += p.r / 255.0;
            g += p.g / 255.0;
            b += p.b / 255.0;
            n += 1;
            // Rec. 709 luminance weights, which sum to 1, so the result runs from 0 for black to 1
            // for white.
            darkest = std::min(darkest, (0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b) / 255.0f);
        }
    // Avoids dividing by zero. The default tone has hue 0 and darkest 1, which fails each colour
    // family check below, so an empty sprite does not slip through.
    if (n == 0) return {};
    r /= n, g /= n, b /= n;
    double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    double h = 0;
    // A grey mean has no hue to compute, so it stays at 0.
    if (d > 1e-6) {
        // Adding 6 before the remainder keeps the hue from going negative: (1, 0, 0.5) gives -0.5
        // + 6 = 5.5, or 330 degrees.
        if (mx == r) h = 60 * std::fmod((g - b) / d + 6, 6.0);
        else if (mx == g) h = 60 * ((b - r) / d + 2);
        else h = 60 * ((r - g) / d + 4);
    }
    return {float(h), float(mx > 0 ? d / mx : 0), darkest};
}

TEST(render_ShippedArt, LoadsCleanlyWithEveryNamedSpriteAndDistinctShotAndPickupColours) {
    SpriteLibrary lib;
    auto errors = art::loadArtDirectory(testing::testsDir() + "/../../data/art", lib);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* name : {"hero_axe", "hero_shield", "hero_archer", "hero_berserker", "hero_valkyrie", "enemy_draugr",
                             "enemy_raven", "enemy_wolf", "enemy_troll", "enemy_wraith", "boss_jotunn", "shot_player",
                             "shot_enemy", "shot_enemy_needle", "coin", "gem", "energy", "chest", "barrel", "tile_stone",
                             "tile_water", "icon_coin", "icon_energy", "icon_gem", "button_frame", "panel_frame", "particle"})
        EXPECT_NE(lib.find(name), nullptr) << name;
    EXPECT_TRUE(lib.find("button_frame")->border.any()) << "frames are nine-sliced";

    // The hero's main shot: cool cyan. Each hero weapon's shots have colours
    // of their own, but never those of enemy shots (hot red to magenta, with a
    // dark outline) or of pickups (gold, or green): the families must not overlap.
    {
        Tone t = toneOf(*lib.find("shot_player"));
        EXPECT_GT(t.hue, 170);
        EXPECT_LT(t.hue, 210);
    }
    for (const char* n : {"shot_player_rune", "shot_hammer", "shot_spear", "shot_arrow", "shot_spark", "shot_ember",
                          "shot_storm", "shot_orbit"}) {
        // Fatal, because the next line dereferences the sprite.
        ASSERT_NE(lib.find(n), nullptr) << n;
        Tone t = toneOf(*lib.find(n));
        // Hue is circular, so the magenta to red band is two ranges joined by "or": above 290 and
        // below 10.
        EXPECT_FALSE(t.hue > 290 || t.hue < 10) << n << " looks like an enemy shot, hue " << t.hue;
        // Gold and green count only above 0.3 saturation, so a pale shot at hue 40 and saturation
        // 0.2 passes. The enemy band above has no such allowance.
        EXPECT_FALSE(t.hue > 25 && t.hue < 55 && t.saturation > 0.3f) << n << " looks like gold, hue " << t.hue;
        EXPECT_FALSE(t.hue > 100 && t.hue < 150 && t.saturation > 0.3f) << n << " looks like a gem, hue " << t.hue;
    }
    for (const char* n : {"shot_enemy", "shot_enemy_needle", "shot_enemy_big"}) {
        Tone t = toneOf(*lib.find(n));
        EXPECT_TRUE(t.hue > 290 || t.hue < 10) << n << " hue " << t.hue;
        // One opaque pixel below a tenth of full luminance is enough to pass.
        EXPECT_LT(t.darkest, 0.1f) << n << " needs its dark outline";
    }
    // The same 25 to 55 band that the hero shots must avoid; change the two together.
    for (const char* n : {"coin", "icon_coin", "chest"}) {
        Tone t = toneOf(*lib.find(n));
        EXPECT_GT(t.hue, 25) << n;
        EXPECT_LT(t.hue, 55) << n;
    }
    // Gems and energy share the 100 to 150 band used in the hero shot check, so these limits must
    // also move together.
    for (const char* n : {"gem", "energy", "icon_gem", "icon_energy"}) {
        Tone t = toneOf(*lib.find(n));
        EXPECT_GT(t.hue, 100) << n;
        EXPECT_LT(t.hue, 150) << n;
    }
}

}  // namespace
}  // namespace eng
