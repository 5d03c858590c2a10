// The shipped hazard content: every template spawns from its name with the
// pieces its behaviour needs and its own look, hazards count themselves for
// the report, and the hazard art keeps to the palette's families.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/app_runner.h"
#include "core/runestorm_hooks.h"
#include "enemies/hazards/aoe.h"
#include "enemies/hazards/danger_warning_script.h"
#include "enemies/hazards/electricity_toggle_script.h"
#include "enemies/hazards/hazard_report.h"
#include "enemies/hazards/hazard_tally.h"
#include "enemies/hazards/jotunn_slowdown_script.h"
#include "enemies/hazards/lightening_strike_script.h"
#include "enemies/hazards/line_connection_script.h"
#include "enemies/hazards/meteor_strike_script.h"
#include "enemies/hazards/rock_strike_script.h"
#include "engine/anim/animator.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/log.h"
#include "tests/enemies/hazard_test_support.h"

namespace rs::testing {
namespace {

// Builds the shipped hazard templates by name and checks them from three sides: the components
// inside each copy, the counts kept by HazardTally and turned into JSON by hazardReport, and the
// pixels of the sprites and of one rendered frame. The kTemplates table drives the first test,
// where wired() chooses its check by the script it finds. Two tests cover the report without any
// hazard, once on a bare world and once through the headless program. toneOf() reduces a sprite to
// a hue and a darkest value for the palette test. Spawned copies get at least a frame before their
// counts or pixels are read.
struct TemplateCase {
    const char* name;
    HazardKind kind;
};

const TemplateCase kTemplates[] = {
    {"DangerWarning", HazardKind::Warning},     {"MeteorStrike", HazardKind::MeteorStrike},
    {"RockStrike", HazardKind::RockStrike},     {"LightningStrike", HazardKind::LightningStrike},
    {"Aoe", HazardKind::Aoe},                   {"Electricity", HazardKind::Electricity},
    {"JotunnGrip", HazardKind::Grip},           {"HealLine", HazardKind::HealLine},
};

// Whether the script of each template has every piece it drives.
bool wired(eng::SceneObject& o) {
    // The first script type found decides the answer, and one empty reference among its pieces is
    // enough for false. The warning comes last and is searched for in the children, so a hazard
    // that carries a warning below it is still judged by its own script.
    if (auto* s = o.getComponent<MeteorStrikeScript>()) return s->areaDmg && s->meteor && s->explosionFx;
    if (auto* s = o.getComponent<RockStrikeScript>()) return s->areaDmg && s->meteor && s->explosionFx;
    if (auto* s = o.getComponent<LighteningStrikeScript>()) return s->areaDmg && s->particleFx;
    if (auto* s = o.getComponent<Aoe>()) return bool(s->anim);
    if (auto* s = o.getComponent<ElectricityToggleScript>()) return bool(s->bulletDmgObject);
    if (auto* s = o.getComponent<JotunnSlowdownScript>()) return s->tongue && s->sr;
    if (auto* s = o.getComponent<LineConnectionScript>()) return bool(s->sr);
    if (auto* w = o.getComponentInChildren<DangerWarningScript>()) return bool(w->animator);
    // An object with none of these scripts counts as unwired, so a new row in kTemplates also
    // needs a branch here.
    return false;
}

TEST_F(HazardFixture, EveryTemplateSpawnsWiredWithItsLookAndCountsItself) {
    // The capture starts before the first spawn so that messages from building the templates reach
    // the log checks further down.
    eng::LogCapture logs;
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.name);
        eng::SceneObject& o = spawn(c.name, {1, 1});
        EXPECT_TRUE(wired(o));
        // Copies point into themselves, not into the template.
        for (eng::SpriteRenderer* r : o.getComponentsInChildren<eng::SpriteRenderer>(true)) {
            // A fatal assertion, because the next line reads the name through this pointer.
            ASSERT_NE(r->sprite(), nullptr) << r->sceneObject().name() << " has its sprite";
            EXPECT_TRUE(eng::SpriteLibrary::shared().has(r->sprite()->name));
        }
        // Templates without a child of this name skip both checks.
        if (eng::SceneObject* area = childNamed(o, "AreaDmg")) {
            EXPECT_TRUE(area->compareTag(eng::Tag("EnemyBullet"))) << "the hero's contact check sees a shot";
            EXPECT_FALSE(area->activeSelf()) << "off until the hazard says";
        }
    }
    // One frame runs before the tally and the logs are read, so messages from the hazards' first
    // update are included.
    tw.frame();
    const HazardTally* tally = findHazardTally(w);
    ASSERT_NE(tally, nullptr);
    // The total and the counts per kind together rule out double counting: with eight rows, a
    // strike that also counted a warning of its own would give 9 here and 2 for the Warning kind.
    EXPECT_EQ(tally->spawned, int(std::size(kTemplates)));
    for (const TemplateCase& c : kTemplates) EXPECT_EQ(tally->of(c.kind), 1) << c.name;
    EXPECT_FALSE(logs.contains(eng::LogLevel::Warn, "")) << "no unknown sprite, parameter or state";
    EXPECT_FALSE(logs.contains(eng::LogLevel::Error, ""));

    const eng::Json report = hazardReport(w);
    EXPECT_EQ(report["spawned"], int(std::size(kTemplates)));
    EXPECT_EQ(report["byKind"]["meteorStrike"], 1);
    // Compared with the number of kinds, not with the table's rows, so a kind that was not spawned
    // must still have its entry.
    EXPECT_EQ(report["byKind"].size(), size_t(kHazardKindCount));
}

TEST_F(HazardFixture, TheGripAndTheHealLineBecomePartOfAnEnemysTemplate) {
    w.templates().registerBuilder("Giant", [](eng::SceneObject& root, const eng::Json&) {
        root.addComponent<EnemyScript>().setEnabled(false);
        // The assertions in this lambda return from the builder and not from the test, which is
        // why the lambda has to return void.
        eng::SceneObject* grip = attachHazard(root, "JotunnGrip");
        ASSERT_NE(grip, nullptr);
        grip->transform().setLocalPosition({0, -1.5f, 0});
        ASSERT_NE(attachHazard(root, "HealLine"), nullptr);
    });
    eng::SceneObject* giant = w.templates().get("Giant");
    ASSERT_NE(giant, nullptr);
    std::vector<JotunnSlowdownScript*> grips;
    w.findAll(grips, true);
    EXPECT_TRUE(grips.empty()) << "the attached copies stay template";

    eng::SceneObject& a = w.instantiate(*giant, {2, 4, 0}, eng::Quat::identity());
    eng::SceneObject& b = w.instantiate(*giant, {-2, 4, 0}, eng::Quat::identity());
    auto* gripA = a.getComponentInChildren<JotunnSlowdownScript>();
    ASSERT_NE(gripA, nullptr);
    // Both copies come from one template, so a reference that was not redirected while copying
    // would show up here as a script that belongs to neither giant.
    EXPECT_EQ(gripA->enemyScript.get(), a.getComponent<EnemyScript>()) << "each grip finds its own giant";
    EXPECT_EQ(&gripA->tongue->transform().root(), &a.transform());
    EXPECT_EQ(b.getComponentInChildren<LineConnectionScript>()->enemyScript.get(), b.getComponent<EnemyScript>());
    // The local offset survives the copy: the giant stands at y = 4 and the grip hangs 1.5 below
    // it, which gives 2.5.
    EXPECT_FLOAT_EQ(gripA->transform().position().y, 2.5f);
    // Two copies give 2. The grip and the line attached inside the template must not count, or
    // these would be 3.
    EXPECT_EQ(findHazardTally(w)->of(HazardKind::Grip), 2);
    EXPECT_EQ(findHazardTally(w)->of(HazardKind::HealLine), 2);
}

// No hazard has been installed or spawned here, so the report has to supply its zeros, including
// the entry for a single kind, without relying on earlier counting.
TEST(HazardReport, AWorldWithoutHazardsReportsNone) {
    eng::testing::TestWorld tw;
    const eng::Json report = hazardReport(tw.world());
    EXPECT_EQ(report["spawned"], 0);
    EXPECT_EQ(report["byKind"]["rockStrike"], 0);
}

TEST(HazardReport, TheRunReportCarriesTheHazards) {
    eng::LogCapture quiet;
    std::ostringstream out, err;
    // The report path "-" sends the report to the output stream, and all of that stream is parsed
    // below, so any other text printed there would break the parse.
    const int code = runestorm::runMain({"--headless", "--seconds", "0.5", "--prefs", ":memory:", "--report", "-"},
                                        runestormHooks(), out, err);
    ASSERT_EQ(code, 0) << err.str();
    auto report = eng::parseJson(out.str());
    ASSERT_TRUE(report.has_value());
    const eng::Json& hazards = (*report)["run"]["hazards"];
    EXPECT_EQ(hazards["spawned"], 0);
    EXPECT_EQ(hazards["byKind"].size(), size_t(kHazardKindCount));
    EXPECT_FALSE(quiet.contains(eng::LogLevel::Error, "hazard"));
}

// Hue in degrees and the darkest value of the opaque pixels of a sprite.
struct Tone {
    // The defaults are also the answer for a sprite without opaque pixels. Hue 0 would pass the
    // danger test, but a darkest value of 1 fails the test for a dark rim.
    float hue = 0, darkest = 1;
};
// Averages the colour over the opaque pixels, weighted by alpha, and takes the hue of that
// average, so a large area outweighs a few stray pixels.
Tone toneOf(const eng::Sprite& s) {
    double r = 0, g = 0, b = 0, weight = 0;
    float darkest = 1;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            eng::Rgba8 p = s.pixel(x, y);
            // Soft edges and glows are left out, so they affect neither the hue nor the darkest
            // value.
            if (p.a < 200) continue;
            const float a = p.a / 255.0f;
            r += p.r * a;
            g += p.g * a;
            b += p.b * a;
            weight += a;
            // A pixel's brightness is its largest channel: (40, 10, 30) gives 40 / 255 = 0.157,
            // which is under the 0.2 limit used for a rim.
            darkest = std::min(darkest, std::max({p.r, p.g, p.b}) / 255.0f);
        }
    if (weight == 0) return {};
    r /= weight * 255;
    g /= weight * 255;
    b /= weight * 255;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    double h = 0;
    // A grey average has no spread between its channels; it keeps hue 0 instead of dividing by
    // zero.
    if (d > 0) {
        // Adding 6 before the remainder keeps hues just below red positive. An average of (0.8,
        // 0.1, 0.3) gives -0.2 / 0.7 + 6 = 5.714, times 60 = 343 degrees.
        if (mx == r) h = 60 * std::fmod((g - b) / d + 6, 6);
        else if (mx == g) h = 60 * ((b - r) / d + 2);
        else h = 60 * ((r - g) / d + 4);
    }
    return {float(h), darkest};
}

TEST(HazardArt, DangersAreHotWithADarkRimAndTheHealLineIsNot) {
    // Fills the shared sprite library, so it has to come before the lookups.
    loadShippedArt();
    const eng::SpriteLibrary& lib = eng::SpriteLibrary::shared();
    for (const char* n : {"hazard_warning", "hazard_meteor", "hazard_blast", "hazard_bolt", "hazard_aoe",
                          "hazard_spark", "hazard_tongue", "hazard_coil", "hazard_coil_ring"}) {
        SCOPED_TRACE(n);
        ASSERT_NE(lib.find(n), nullptr);
        const Tone t = toneOf(*lib.find(n));
        // The accepted band runs through 0 degrees, hence the "or": 343 and 10 pass, 40 and 250 do
        // not.
        EXPECT_TRUE(t.hue > 290 || t.hue < 20) << "hue " << t.hue;
        EXPECT_LT(t.darkest, 0.2f) << "a dark rim";
    }
    // The rock is held to the dark rim alone; its hue is not checked.
    ASSERT_NE(lib.find("hazard_rock"), nullptr);
    EXPECT_LT(toneOf(*lib.find("hazard_rock")).darkest, 0.2f);
    const Tone heal = toneOf(*lib.find("heal_line"));
    EXPECT_GT(heal.hue, 230) << "neither the hero's cyan nor the pickups' green";
    EXPECT_LT(heal.hue, 290) << "nor a danger";
    // These two are drawn at changing lengths to reach a target. The border keeps their ends from
    // being stretched along with the middle.
    for (const char* n : {"hazard_tongue", "heal_line"}) EXPECT_TRUE(lib.find(n)->border.any()) << n << " is sliced";
}

// A small field drawn by the software renderer: the hazards show where they are.
TEST_F(HazardFixture, TheHazardsDrawWhereTheyAre) {
    eng::HeadlessPlatform screen(360, 640);
    w.input().setScreenSize(screen.screenSize());
    eng::SceneObject& cam = w.create("Camera");
    cam.setTag("MainCamera");
    cam.addComponent<eng::Camera>().setOrthographicSize(3.2f);  // 100 pixels per unit

    spawn("MeteorStrike", {-1, 1.5f});
    spawn("Aoe", {1, 1.5f});
    spawn("Electricity", {-1, -1.5f});
    eng::SceneObject& rock = spawn("RockStrike", {1, -1.5f});
    tw.advance(1.7f);  // the rock has landed, the area has spread, the meteor is falling
    // Confirms the stage the rock has reached, so a change in its timing fails here and not as a
    // puzzling pixel difference.
    ASSERT_TRUE(childNamed(rock, "AreaDmg")->activeSelf());

    eng::Renderer renderer(screen.sdlRenderer());
    renderer.renderWorld(w);
    eng::Image image;
    ASSERT_TRUE(renderer.readPixels(image));
    // Setting the variable to a directory saves the frame there for viewing; the checks do not
    // depend on it.
    if (const char* dir = std::getenv("RUNESTORM_HAZARD_SHOT")) renderer.screenshot(std::string(dir) + "/hazards.png");
    auto at = [&](eng::Vec2 world) {
        // The origin is the centre of the 360 by 640 screen and y is flipped: (1.3, 1.5) becomes
        // pixel (310, 170). Points must stay within 1.8 units sideways and 3.2 up or down.
        const int x = int(std::lround(180 + world.x * 100)), y = int(std::lround(320 - world.y * 100));
        return image.at(x, y);
    };
    // A corner pixel, well away from the four spawn points, stands for the empty background.
    const eng::Rgba8 background = image.at(2, 2);
    for (eng::Vec2 p : {eng::Vec2{1, 1.5f}, eng::Vec2{1.3f, 1.5f}, eng::Vec2{1, -1.5f}, eng::Vec2{-1, -1.5f}}) {
        SCOPED_TRACE(::testing::Message() << p.x << ", " << p.y);
        const eng::Rgba8 c = at(p);
        EXPECT_NE(c.r, background.r) << "something is drawn";
    }
    // Red must lead green by more than 40 of 255, measured 0.3 to the side of the area's centre.
    EXPECT_GT(int(at({1.3f, 1.5f}).r), int(at({1.3f, 1.5f}).g) + 40) << "the area reads as danger";
}

}  // namespace
}  // namespace rs::testing
