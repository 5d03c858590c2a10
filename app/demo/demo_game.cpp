/*
 * Builds a showcase scene and wraps it as GameHooks for runApp. demoHooks makes one shared
 * DemoState; the setup hook fills the world with background, text, boss, enemies, heroes and a
 * button, and the report hook reads the counters back at the end. In between, the components act
 * from their own onUpdate: the boss and the middle hero spawn projectiles, and the button's click
 * handler sets off sparks and a sound. They hold raw pointers to the state, so it and the context
 * must outlive the world.
 */
#include "app/demo/demo_game.h"

#include <cmath>
#include <memory>

#include "app/demo/demo_components.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/format.h"
#include "engine/services/random.h"
#include "engine/text/text_renderer.h"

namespace runestorm {

using namespace eng;
using namespace runestorm::demo;

namespace {

// The counters are written by the components and the click handler. Label and burst belong to the
// world, so they are held as Refs and tested before use.
struct DemoState {
    int clicks = 0;
    int volleys = 0;
    int heroShots = 0;
    int sounds = 0;
    SpriteMaterialPtr material;
    Ref<ParticleSystem> burst;
    Ref<TextRenderer> label;
};

// Flies straight on; gone once off screen.
class Projectile : public ComponentT<Projectile> {
public:
    Vec2 velocity;
    void onUpdate() override {
        Vec3 p = transform().position() + Vec3(velocity * world().time().deltaTime, 0);
        transform().setPosition(p);
        // Each volley adds seven objects, so without this the world would keep growing.
        if (std::fabs(p.y) > 5.6f || std::fabs(p.x) > 3.4f) world().destroy(sceneObject());
    }
};

const Sprite* sprite(std::string_view name) { return &SpriteLibrary::shared().get(name); }

// "coin" with a count of 4 gives coin_0 to coin_3. A count of zero gives an empty list, which
// FrameCycle ignores.
std::vector<const Sprite*> frames(std::string_view base, int count) {
    std::vector<const Sprite*> out;
    for (int i = 0; i < count; ++i) out.push_back(sprite(std::string(base) + "_" + std::to_string(i)));
    return out;
}

SpriteRenderer& addSprite(SceneObject& o, std::string_view name, std::string_view layer = "Default", int order = 0) {
    auto& sr = o.addComponent<SpriteRenderer>();
    sr.setSprite(sprite(name));
    sr.setSortingLayer(layer);
    sr.setSortingOrder(order);
    return sr;
}

SceneObject& spriteObject(World& w, std::string name, std::string_view spriteName, Vec2 at, std::string_view layer = "Default",
                          int order = 0) {
    SceneObject& o = w.create(std::move(name));
    o.transform().setPosition(Vec3(at, 0));
    addSprite(o, spriteName, layer, order);
    return o;
}

// The object needs a SpriteRenderer, which spriteObject provides; FrameCycle does nothing without
// one.
void animate(SceneObject& o, std::string_view base, int count, float fps, float phase = 0) {
    auto& fc = o.addComponent<FrameCycle>();
    fc.frames = frames(base, count);
    fc.fps = fps;
    fc.phase = phase;
}

TextRenderer& text(World& w, std::string name, std::string_view content, Vec2 at, int size, Color color = Color::white()) {
    SceneObject& o = w.create(std::move(name));
    o.transform().setPosition(Vec3(at, 0));
    auto& t = o.addComponent<TextRenderer>();
    t.setText(content);
    t.setFontSize(size);
    t.setColor(color);
    t.setAlign(TextAlign::Center);
    // Order 2 on the UI layer keeps text above the panel and button frames, which use order 0 on
    // the same layer.
    t.setSortingLayer("UI");
    t.setSortingOrder(2);
    return t;
}

// Every two seconds the boss throws a fan of shots at the heroes.
class BossVolley : public ComponentT<BossVolley> {
public:
    EventLog* events = nullptr;
    DemoState* state = nullptr;
    float interval = 2;
    void onUpdate() override {
        timer_ += world().time().deltaTime;
        if (timer_ < interval) return;
        // Subtracting instead of clearing carries the remainder over: a timer at 2.01 goes on from
        // 0.01, so the average rate holds. Even after a long frame, one update throws one volley
        // at most.
        timer_ -= interval;
        // One draw per volley turns the whole fan by the same angle. Further draws from the
        // gameplay generator would shift the values that come after them.
        float jitter = world().random().gameplay.range(-8.0f, 8.0f);
        const int n = 7;
        for (int i = 0; i < n; ++i) {
            // The shots are 18 degrees apart around -90, straight down. Without jitter, i = 0
            // gives -144, i = 3 gives -90 and i = 6 gives -36.
            float angle = -90.0f + (float(i) - (n - 1) * 0.5f) * 18.0f + jitter;
            bool needle = i % 2 == 1;
            SceneObject& s = spriteObject(world(), "enemy shot", needle ? "shot_enemy_needle" : "shot_enemy",
                                          transform().position().xy() + Vec2{0, -0.6f}, "Foreground", 10);
            // A shot flying straight down at -90 gets a rotation of 0, so the sprite's unrotated
            // picture is the one for downward flight.
            s.transform().setZAngle(angle + 90.0f);
            s.addComponent<Projectile>().velocity = mathf::direction(angle) * 2.2f;
        }
        ++state->volleys;
        // Logged events go into the report and its state hash, so a different jitter changes the
        // hash.
        events->add(world(), "boss_volley", {{"shots", n}, {"jitter", jitter}});
    }

private:
    float timer_ = 0;
};

// The middle hero keeps firing upwards.
class HeroGun : public ComponentT<HeroGun> {
public:
    DemoState* state = nullptr;
    float interval = 0.3f;
    void onUpdate() override {
        timer_ += world().time().deltaTime;
        if (timer_ < interval) return;
        timer_ -= interval;
        SceneObject& s = spriteObject(world(), "hero shot", "shot_player", transform().position().xy() + Vec2{0, 0.5f},
                                      "Foreground", 5);
        s.addComponent<Projectile>().velocity = {0, 7};
        ++state->heroShots;
    }

private:
    float timer_ = 0;
};

void buildBackground(World& w) {
    const float tile = 0.64f;
    const int cols = 9, rows = 17;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // The first matching test wins: outer columns are water, then come runes, then grass
            // in patches of three rows by two columns, then snow. Row 1, column 5 gives 22 % 11 ==
            // 0, a rune; row 0, column 1 falls through to grass.
            std::string_view name = "tile_stone";
            if (c == 0 || c == cols - 1) name = "tile_water";
            else if ((r * 7 + c * 3) % 11 == 0) name = "tile_rune";
            else if ((r / 3 + c / 2) % 3 == 0) name = "tile_grass";
            else if ((r + c) % 13 == 0) name = "tile_snow";
            // Centres the grid on the origin: columns 0 to 8 land at x -2.56 to 2.56, rows 0 to 16
            // at y -5.12 to 5.12.
            SceneObject& o = spriteObject(w, "tile", name, {(float(c) - 4) * tile, (float(r) - 8) * tile}, "Background");
            if (name == "tile_water") animate(o, "tile_water", 2, 1.5f, float(r) * 0.3f);
            auto& d = o.addComponent<Drift>();
            d.velocity = {0, -0.35f};
            // The wrap distance is 17 * 0.64 = 10.88, the full height of the grid, so a tile that
            // leaves the bottom returns at the top with the spacing intact. Other limits would
            // open gaps or make tiles overlap.
            d.minY = -rows * tile * 0.5f;
            d.maxY = rows * tile * 0.5f;
        }
}

ParticleSystem& embers(World& w, Vec2 at) {
    SceneObject& o = w.create("embers");
    o.transform().setPosition(Vec3(at, 0));
    auto& ps = o.addComponent<ParticleSystem>();
    ps.main.startLifetime = 0.9f;
    ps.main.startSpeed = {0.8f, 1.6f};
    ps.main.startSize = {0.12f, 0.22f};
    ps.main.startColor = {1.0f, 0.75f, 0.35f, 1};
    ps.main.gravityModifier = -0.05f;
    ps.main.maxParticles = 120;
    // With a lifetime of 0.9 seconds, 45 a second means about 40 embers alive at once, well under
    // the cap of 120.
    ps.emission.rateOverTime = 45;
    ps.shape.arc = 35;
    ps.overLife = {1, 0.3f, Color::white(), {1, 0.2f, 0.1f, 0}};
    ps.look.additive = true;
    ps.look.sortingLayer = SortingLayers::indexOf("Effects");
    return ps;
}

void build(AppContext& ctx, DemoState& st) {
    World& w = ctx.world;

    SceneObject& cam = w.create("Main Camera");
    // ClickArea maps pointer positions through the main camera; without one, no press on the
    // button would register.
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<Camera>();
    camera.setOrthographicSize(4.8f);
    camera.setBackgroundColor({0.05f, 0.06f, 0.1f, 1});

    buildBackground(w);

    // Title panel and text: Latin, CJK, and inline icons.
    SceneObject& panel = spriteObject(w, "panel", "panel_frame", {0, 3.72f}, "UI", 0);
    auto& ps = *panel.getComponent<SpriteRenderer>();
    ps.setDrawMode(SpriteDrawMode::Sliced);
    ps.setSize({5.1f, 1.9f});
    text(w, "title", "Runestorm — engine demo", {0, 4.28f}, 34);
    text(w, "cjk", "暂时没有广告！", {0, 3.74f}, 30, {1, 0.93f, 0.75f, 1});
    text(w, "icons",
         "<sprite name=\"icon_coin\"> <color=#FFD23F>" + formatN0(12345) +
             "</color>   <sprite name=\"icon_gem\"> 67   <sprite name=\"icon_energy\"> <color=#7CF08E>5/5</color>",
         {0, 3.2f}, 26);

    // The boss and its volleys.
    SceneObject& boss = spriteObject(w, "boss", "boss_jotunn", {0, 1.85f}, "Default", 5);
    animate(boss, "boss_jotunn", 2, 1.5f);
    auto& volley = boss.addComponent<BossVolley>();
    volley.events = &ctx.events;
    volley.state = &st;

    // Enemies.
    struct Row {
        // A frame count of zero marks a sprite that stays still, as for the wolf and the troll;
        // animate is then skipped.
        const char* name;
        int frames;
        float x;
    };
    for (Row r : {Row{"enemy_draugr", 2, -2.1f}, Row{"enemy_raven", 2, -1.05f}, Row{"enemy_wolf", 0, 0},
                  Row{"enemy_troll", 0, 1.05f}, Row{"enemy_wraith", 3, 2.1f}}) {
        SceneObject& e = spriteObject(w, r.name, r.name, {r.x, 0.45f}, "Default", 4);
        if (r.frames) animate(e, r.name, r.frames, 3, r.x);
        if (std::string_view(r.name) == "enemy_troll") e.transform().setLocalScale({0.85f, 0.85f, 1});
    }

    // Pickups and props.
    SceneObject& coin = spriteObject(w, "coin", "coin", {-2.0f, -0.55f}, "Default", 3);
    animate(coin, "coin", 4, 8);
    SceneObject& gem = spriteObject(w, "gem", "gem", {-1.0f, -0.55f}, "Default", 3);
    animate(gem, "gem", 2, 2);
    spriteObject(w, "energy", "energy", {0, -0.55f}, "Default", 3);
    spriteObject(w, "chest", "chest", {1.05f, -0.55f}, "Default", 3);
    spriteObject(w, "barrel", "barrel", {2.1f, -0.55f}, "Default", 3);

    // The material: the rune stone with a glow drifting through it.
    spriteObject(w, "rune plain", "tile_rune", {-0.55f, -1.5f}, "Default", 2);
    SceneObject& rune = spriteObject(w, "rune glowing", "tile_rune", {0.55f, -1.5f}, "Default", 2);
    // Renderer, scroller and state share this one material, so the offsets MaterialScroll writes
    // reach the glowing rune, and the report can read the version.
    st.material = std::make_shared<SpriteMaterial>();
    st.material->setTexture("_SecondaryTex", "glow_noise");
    st.material->setColor("_SecondaryColor", {0.48f, 0.66f, 1.0f, 1});
    st.material->setInt("_FusionMode", int(FusionMode::AdditiveInA));
    st.material->enableKeyword("SECONDARY_TEXTURE");
    rune.getComponent<SpriteRenderer>()->setMaterial(st.material);
    rune.addComponent<MaterialScroll>().material = st.material;
    text(w, "material label", "Sprites/Extended · AdditiveInA", {0, -2.02f}, 18, {0.8f, 0.85f, 1, 1});

    embers(w, {-2.3f, -1.75f});
    embers(w, {2.3f, -1.75f});

    // Heroes.
    const char* heroes[] = {"hero_archer", "hero_shield", "hero_axe", "hero_berserker", "hero_valkyrie"};
    for (int i = 0; i < 5; ++i) {
        // The five heroes stand 1.05 apart from x = -2.1 to 2.1. Index 2 lands on x = 0, directly
        // below the boss, and is the one that gets the gun.
        float x = (float(i) - 2) * 1.05f;
        SceneObject& h = spriteObject(w, heroes[i], heroes[i], {x, -2.95f}, "Default", 6);
        animate(h, heroes[i], 2, 3, float(i) * 0.21f);
        if (i == 2) h.addComponent<HeroGun>().state = &st;
    }

    // A button drawn with sprites and text; clicking bursts sparks and plays a sound.
    SceneObject& button = spriteObject(w, "button", "button_frame", {0, -4.15f}, "UI", 0);
    auto& bs = *button.getComponent<SpriteRenderer>();
    bs.setDrawMode(SpriteDrawMode::Sliced);
    bs.setSize({3.0f, 0.72f});
    TextRenderer& label = text(w, "button label", "Tap me · 点我", {0, -4.15f}, 26);
    st.label = &label;

    SceneObject& sparks = w.create("sparks");
    sparks.transform().setPosition({0, -4.15f, 0});
    auto& burst = sparks.addComponent<ParticleSystem>();
    // The system stays idle until the click handler calls play(): it neither loops nor starts by
    // itself, and with a steady rate of zero the sparks come from the burst alone.
    burst.main.looping = false;
    burst.main.playOnAwake = false;
    burst.main.duration = 0.5f;
    burst.main.startLifetime = 0.6f;
    burst.main.startSpeed = {1.5f, 3.5f};
    burst.main.startSize = {0.1f, 0.2f};
    burst.main.startColor = {1, 0.85f, 0.4f, 1};
    burst.main.gravityModifier = 0.3f;
    burst.main.maxParticles = 64;
    burst.emission.rateOverTime = 0;
    burst.setBurst(0, 0, 28);
    burst.overLife = {1, 0.2f, Color::white(), {1, 0.4f, 0.2f, 0}};
    burst.look.sprite = sprite("spark");
    burst.look.additive = true;
    burst.look.sortingLayer = SortingLayers::indexOf("Overlay");
    st.burst = &burst;

    auto& click = button.addComponent<ClickArea>();
    // Matches the size the frame is drawn at above; change both together, or the clickable area no
    // longer fits the picture.
    click.size = {3.0f, 0.72f};
    click.normal = sprite("button_frame");
    click.pressed = sprite("button_frame_pressed");
    AppContext* c = &ctx;
    click.onClick = [c, &st] {
        ++st.clicks;
        if (TextRenderer* l = st.label.get()) l->setText("Tap me · 点我  ×" + std::to_string(st.clicks));
        if (ParticleSystem* b = st.burst.get()) {
            // Stopping first lets a quick second click start the burst afresh.
            b->stop(true, false);
            b->play();
        }
        // Without the clip a click still counts but plays nothing and leaves the sound counter
        // alone, so the two numbers can differ.
        if (ClipPtr clip = c->clips.get("coin")) {
            c->audio.playOneShot(clip, 0.8f);
            ++st.sounds;
        }
        c->events.add(c->world, "demo_button_clicked", {{"clicks", st.clicks}});
    };

    ctx.events.add(w, "demo_started", {{"sprites", SpriteLibrary::shared().names().size()}});
}

}  // namespace

GameHooks demoHooks() {
    // Both lambdas share ownership, so the state lives as long as the hooks or a copy of them.
    // Using the same hooks for a second run carries the counters on, because build does not reset
    // them.
    auto state = std::make_shared<DemoState>();
    GameHooks h;
    h.name = "demo";
    h.setup = [state](AppContext& ctx) { build(ctx, *state); };
    h.report = [state](AppContext& ctx, Json& report) {
        std::vector<ParticleSystem*> systems;
        // runApp calls this hook before the world is destroyed, so live components can still be
        // counted. The numbers added here are also covered by the state hash.
        ctx.world.findAll(systems);
        int particles = 0;
        for (ParticleSystem* p : systems) particles += p->particleCount();
        std::vector<Projectile*> shots;
        ctx.world.findAll(shots);
        report["demo"] = {{"clicks", state->clicks},
                          {"bossVolleys", state->volleys},
                          {"heroShots", state->heroShots},
                          {"shotsAlive", shots.size()},
                          {"particlesAlive", particles},
                          {"materialVersion", state->material ? state->material->version() : 0},
                          {"soundsPlayed", state->sounds}};
    };
    return h;
}

}  // namespace runestorm
