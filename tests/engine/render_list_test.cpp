// The draw list sorts by (sorting layer, order, insertion) and the renderer
// batches neighbours that share a texture and blend mode.
#include <gtest/gtest.h>

#include "engine/platform/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/render/particle_system.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/test_world.h"
#include "engine/text/text_renderer.h"
#include "tests/engine/render_test_support.h"

namespace eng {
namespace {

// Drives the draw path from sorting to pixels. Some tests fill a RenderList by hand and read its
// order or the drawn image; others build a world, let renderWorld collect, sort and batch its
// sprites, and then read list() and stats() from the renderer. Drawing goes to a headless screen
// whose size is also given to the world's input, because the camera takes its aspect from there.
// The items built here carry their tag in the red channel, so a sorted result can be traced back
// to its insertion.
DrawItem item(int layer, int order, int tag) {
    DrawItem d;
    d.sortingLayer = layer;
    d.order = order;
    d.color = {float(tag), 0, 0, 1};  // tells the items apart
    return d;
}

TEST(render_RenderList, SortsByLayerThenOrderThenInsertion) {
    RenderList list;
    // Tags equal insertion positions. Layer 0 yields 6 (order 4), then 1 and 3, tied at order 5.
    // Layer 1 yields 2 (order -3), then 0 and 5, tied at 0. Layer 2 comes last with 4 although its
    // order is -100. The two ties fail if equal keys lose their insertion order.
    const int layerOrderTag[][3] = {{1, 0, 0}, {0, 5, 1}, {1, -3, 2}, {0, 5, 3}, {2, -100, 4}, {1, 0, 5}, {0, 4, 6}};
    for (auto& l : layerOrderTag) list.add(item(l[0], l[1], l[2]));
    std::vector<int> tags;
    // sorted() yields indices into the list rather than items, so each one is looked up to recover
    // its tag.
    for (uint32_t i : list.sorted()) tags.push_back(int(list[i].color.r));
    EXPECT_EQ(tags, (std::vector<int>{6, 1, 3, 2, 0, 5, 4}));

    list.clear();
    EXPECT_TRUE(list.sorted().empty());
}

TEST(render_SortingLayers, NamesMapToTheirPlaceInTheList) {
    // Only relative positions are compared, so adding a layer between these does not break the
    // test.
    EXPECT_LT(SortingLayers::indexOf("Background"), SortingLayers::indexOf("Default"));
    EXPECT_LT(SortingLayers::indexOf("Default"), SortingLayers::indexOf("UI"));
    EXPECT_EQ(SortingLayers::nameOf(SortingLayers::indexOf("Effects")), "Effects");
    // The capture has to exist before the lookup, or the warning for the unknown name is missed.
    LogCapture log;
    EXPECT_EQ(SortingLayers::indexOf("NoSuchLayer"), SortingLayers::indexOf("Default"));
    EXPECT_TRUE(log.contains(LogLevel::Warn, "NoSuchLayer"));
}

TEST(render_Renderer, CollectsSortsAndBatchesTheWorld) {
    testing::TestWorld tw;
    World& w = tw.world();
    HeadlessPlatform screen(100, 100);
    w.input().setScreenSize(screen.screenSize());
    SpriteLibrary lib;
    const Sprite& red = testing::solidSprite(lib, "red", 10, 10, {255, 0, 0, 255});
    SceneObject& cam = w.create("cam");
    cam.setTag("MainCamera");
    // Half the view height is 0.5, so the square screen shows one unit each way, from -0.5 to 0.5.
    // The sprite at (50, 50) is far outside it.
    cam.addComponent<Camera>().setOrthographicSize(0.5f);

    // Insertion: fg(order 1), bg, fg(order 0), hidden one far away, a disabled one.
    auto place = [&](const char* layer, int order, Vec2 at) -> SpriteRenderer& {
        SceneObject& o = w.create(layer);
        o.transform().setPosition(Vec3(at, 0));
        auto& sr = o.addComponent<SpriteRenderer>();
        sr.setSprite(&red);
        sr.setSortingLayer(layer);
        sr.setSortingOrder(order);
        return sr;
    };
    place("Foreground", 1, {0.1f, 0});
    place("Background", 0, {0, 0});
    place("Foreground", 0, {-0.1f, 0});
    place("Default", 0, {50, 50});  // outside the view: culled
    place("Default", 0, {0, 0.2f}).setEnabled(false);
    tw.frame();

    Renderer r(screen.sdlRenderer());
    r.renderWorld(w);
    RenderList& list = r.list();
    // Five sprites were placed; the culled one and the disabled one must not reach the list at
    // all.
    ASSERT_EQ(list.size(), 3u);
    std::vector<int> layers, orders;
    for (uint32_t i : list.sorted()) {
        layers.push_back(list[i].sortingLayer);
        orders.push_back(list[i].order);
    }
    int bg = SortingLayers::indexOf("Background"), fg = SortingLayers::indexOf("Foreground");
    EXPECT_EQ(layers, (std::vector<int>{bg, fg, fg}));
    EXPECT_EQ(orders, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(r.stats().items, 3u);
    EXPECT_EQ(r.stats().batches, 1u) << "one texture, one blend mode: one call";

    // An additive sprite between two alpha ones splits the run.
    place("Foreground", 0, {0, 0.1f}).setAdditive(true);
    // In draw order the blend modes are now alpha, alpha, additive, alpha, alpha, which makes
    // three runs. No frame is stepped before the next render, so newly added sprites must be
    // collected straight from the world.
    place("Foreground", 0, {0, -0.1f});
    r.renderWorld(w);
    // Five rather than eight: each render rebuilds the list and does not append to the previous
    // one.
    EXPECT_EQ(r.stats().items, 5u);
    EXPECT_EQ(r.stats().batches, 3u);
}

TEST(render_Renderer, DrawsTintFlipAndScreenSpaceQuads) {
    HeadlessPlatform screen(40, 20);
    Renderer r(screen.sdlRenderer());
    SpriteLibrary lib;
    Image half(2, 1);
    half.set(0, 0, {255, 255, 255, 255});
    half.set(1, 0, {0, 0, 255, 255});
    std::vector<SpriteImage> batch;
    batch.push_back({"half", half, {0.5f, 0.5f}, {}, {}});
    lib.add(std::move(batch));
    const Sprite& s = *lib.find("half");

    RenderList list;
    DrawItem q;
    q.space = DrawSpace::Screen;
    // The item holds a raw pointer to a texture reached through the library's sprite, so the
    // library has to outlive the draw.
    q.texture = s.texture.get();
    // Two texels stretched over 20 pixels have their centres 5 and 15 pixels in. Columns between
    // those blend both colours, which is why the checks sample near 2 and 17.
    q.setRect({0, 0, 20, 20});
    q.setUv(s.uvMin(), s.uvMax());
    q.color = {1, 0, 0, 1};  // white becomes red, blue becomes black
    list.add(q);
    DrawItem flipped = q;
    flipped.setRect({20, 0, 20, 20});
    flipped.color = Color::white();
    // Swapping only the u coordinates mirrors the quad left to right; v keeps its direction.
    flipped.setUv({s.uvMax().x, s.uvMin().y}, {s.uvMin().x, s.uvMax().y});
    list.add(flipped);
    r.drawList(list, CameraView{}, Color::black());
    Image img;
    ASSERT_TRUE(r.readPixels(img));
    // Filtering is bilinear; near the outer edges it meets the extruded
    // padding, which repeats the edge texel, so those pixels are pure.
    EXPECT_EQ(img.at(2, 10), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.at(17, 10), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(img.at(22, 10), (Rgba8{0, 0, 255, 255})) << "flipped: blue first";
    EXPECT_EQ(img.at(37, 10), (Rgba8{255, 255, 255, 255}));
}

TEST(render_Renderer, SteadyStateFramesDoNotAllocate) {
    if (!testing::allocationCountingAvailable()) GTEST_SKIP() << "no allocation counting in this build";
    testing::TestWorld tw;
    World& w = tw.world();
    HeadlessPlatform screen(120, 200);
    w.input().setScreenSize(screen.screenSize());
    SpriteLibrary lib;
    const Sprite& s = testing::solidSprite(lib, "s", 8, 8, {200, 100, 50, 255});
    SceneObject& cam = w.create("cam");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>().setOrthographicSize(1);
    for (int i = 0; i < 60; ++i) {
        SceneObject& o = w.create("sprite");
        // Ten columns by six rows span x -0.5 to 0.4 and y -0.6 to 0.4. The view reaches 0.6
        // sideways and 1 up and down, so no sprite position falls outside it.
        o.transform().setPosition({float(i % 10) * 0.1f - 0.5f, float(i / 10) * 0.2f - 0.6f, 0});
        auto& sr = o.addComponent<SpriteRenderer>();
        sr.setSprite(&s);
        // Cycling orders and a few additive sprites keep both sorting and batch splitting busy
        // while allocations are counted.
        sr.setSortingOrder(i % 7);
        sr.setAdditive(i % 11 == 0);
    }
    auto& ps = w.create("fx").addComponent<ParticleSystem>();
    ps.emission.rateOverTime = 200;
    ps.main.maxParticles = 100;
    w.create("label").addComponent<TextRenderer>().setText("Score 1,234");
    Renderer r(screen.sdlRenderer());
    for (int i = 0; i < 30; ++i) {  // warm-up: lists, pools, uploads, glyphs
        tw.frame();
        r.renderWorld(w);
    }
    testing::AllocationScope scope;
    for (int i = 0; i < 60; ++i) {
        tw.frame();
        r.renderWorld(w);
    }
    EXPECT_EQ(scope.count(), 0u);
    // Sixty sprites alone stay below this bound, so passing it shows that particles and text were
    // part of the measured load.
    EXPECT_GT(r.stats().items, 100u);
}

}  // namespace
}  // namespace eng
