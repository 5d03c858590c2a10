// The hero panel on a bare scene: its three faces, the buy button, the
// level it keeps, the purchase and its feedback.
#include "ui/int_extension.h"
#include "ui/string_extension.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "progression/app_data.h"
#include "progression/bottom_menu.h"
#include "progression/upgrade_manager.h"
#include "tests/progression/progression_test_support.h"

namespace rs::testing {
namespace {

// Heroes: Open (unlocked from the start, upgrade price 100 at level 1, then
// x2), Later (unlock level 5), Video (unlock level 5, by video).
struct HeroPanel : Progression {
    BottomMenu* menu = nullptr;
    UpgradeManager* manager = nullptr;
    eng::SceneObject* panel = nullptr;
    // These only ever grow, so tests that check a single refresh compare them with a copy taken
    // just before it.
    int hides = 0, shows = 0, sounds = 0;
    // Backs the panel's isMenuState callback. Setting it to false stands for a run in progress.
    bool inMenu = true;

    // The order matters: assets are authored and finished, listeners are attached, the components
    // are wired while the panel is inactive, and only then is it switched on and given a frame.
    void SetUp() override {
        asset("IntEvent", "coinsChanged");
        // SetValue on the coins raises coinsChanged, which is what makes the panel refresh on its
        // own. Writing Value directly changes the amount without that.
        asset("IntVariable", "coins", {{"onChange", "coinsChanged"}});
        asset("IntVariable", "currentLevel", {{"DefaultValue", 1}});
        asset("GameData", "gameData", {{"currentLevel", "currentLevel"}});
        asset("MulFormula", "double", {{"value", 2}});
        asset("AddFormula", "plus3", {{"value", 3}});
        // The base of 50 doubles once per level, giving 100 at level 1, 200 at level 2 and 400 at
        // level 3. The coin amounts in the tests are chosen around these prices.
        table("price", Json::array({range(1, 100, "double")}), 50);
        // The base of 10 gains 3 per level, so the shown power is 13 at level 1 and 19 at level 3.
        table("power", Json::array({range(1, 100, "plus3")}), 10);
        // Each upgrade has its own prefs name, so the heroes' levels are stored apart.
        for (const char* u : {"openUp", "laterUp", "videoUp"})
            upgrade(u, {{"costFormulas", "price"}, {"valueFormulas", "power"}, {"prefsName", u}});
        auto hero = [](const char* n, const char* up, bool start, bool ad, int unlock) {
            return Json{{"vikingName", n},      {"vikingPower", std::string(n) + " power"}, {"fullUpgrade", up},
                        {"unlockedFromStart", start}, {"isAd", ad}, {"unlockLevel", unlock}};
        };
        asset("Assets", "heroes",
              {{"characters", Json::array({hero("Open", "openUp", true, false, 0), hero("Later", "laterUp", false, false, 5),
                                           hero("Video", "videoUp", false, true, 5)})}});
        asset("AppData", "appData", {{"assets", "heroes"}, {"data", "gameData"}, {"coins", "coins"}});
        asset("UpgradeEvent", "request");
        asset("GameEvent", "hideTutorial");
        asset("GameEvent", "showTutorial");
        {
            eng::LogCapture quiet;  // no calendar or wheel here
            finish();
        }
        get<GameEvent>("hideTutorial").RegisterAction([this] { ++hides; });
        get<GameEvent>("showTutorial").RegisterAction([this] { ++shows; });

        eng::World& w = tw.world();
        manager = &w.create("Upgrades").addComponent<UpgradeManager>();
        // The panel is given this same event further down. A buy click raises it and the manager
        // does the purchase, so with two different events a click would buy nothing.
        manager->onUIUpgradeRequest = &get<UpgradeEvent>("request");
        manager->coins = &get<IntVariable>("coins");

        panel = &w.create("HeroPanel");
        panel->setActive(false);  // wired before its first hook
        menu = &panel->addComponent<BottomMenu>();
        auto text = [&](const char* n) { return &child(w, *panel, n).addComponent<eng::ui::Text>(); };
        menu->nameText1 = text("name");
        menu->subnameText1 = text("subname");
        menu->lvlText1 = text("level");
        menu->valueText1 = text("value");
        menu->priceText1 = text("price");
        menu->lockedLevelText = text("lockedLevel");
        menu->nameText_ad = text("nameAd");
        menu->subName_ad = text("subnameAd");
        eng::SceneObject& normal = child(w, *panel, "normal");
        eng::SceneObject& buy = child(w, normal, "buy");  // the buy button sits on the normal face
        menu->btn_buy1 = &buy.addComponent<CustomButton>();
        // The buy button's dimming is read from this group, so it must sit on the button's own
        // object.
        buy.addComponent<eng::ui::CanvasGroup>();
        menu->eventFXUpgrade = &child(w, *panel, "fx").addComponent<eng::ParticleSystem>();
        menu->buyButtonUpgradeIndicator1 = &child(w, *panel, "indicator");
        menu->hitboxesForDisabledButtons = &child(w, *panel, "hitboxes");
        menu->normalMenu = &normal;
        menu->lockedMenu = &child(w, *panel, "locked");
        menu->adMenu = &child(w, *panel, "ad");
        menu->onUIUpgradeRequest = &get<UpgradeEvent>("request");
        menu->appData = &get<AppData>("appData");
        menu->hideTutorialEvent = &get<GameEvent>("hideTutorial");
        menu->showTutorialEvent = &get<GameEvent>("showTutorial");
        menu->isMenuState = [this] { return inMenu; };
        menu->playUpgradeSound = [this] { ++sounds; };
        // Everything the panel's hooks may read is set by now. The frame that follows lets its
        // start-up work finish before a test acts.
        panel->setActive(true);
        tw.frame();
    }

    const Assets::Characters& hero(int i) { return get<Assets>("heroes").characters[static_cast<size_t>(i)]; }
    // Both calls are needed: the first gives the panel its hero, the second the upgrade whose
    // price, value and level it works with.
    void showHero(int i) {
        menu->UpdateMenu(&hero(i));
        menu->SetSourceData(hero(i).fullUpgrade);
    }
    void atLevel(int l) { get<IntVariable>("currentLevel").Value = l; }
    void setCoins(int c) { get<IntVariable>("coins").SetValue(c); }
    // Reads the object's own switch, so each face is judged by itself and not by its parents.
    bool shown(const eng::Ref<eng::SceneObject>& o) { return o->activeSelf(); }
    // Looks at the whole chain of parents, because the button can vanish in two ways: with the
    // normal face, or by being switched off while that face stays up, as for a locked hero.
    bool buyShown() { return menu->btn_buy1->sceneObject().activeInHierarchy(); }
    bool buyInteractable() { return menu->btn_buy1->interactable; }
    float buyAlpha() { return menu->btn_buy1->sceneObject().getComponent<eng::ui::CanvasGroup>()->alpha(); }
    std::string text(const eng::Ref<eng::ui::Text>& t) { return t->text(); }
};

TEST_F(HeroPanel, ShowsTheLockedTheVideoOrTheNormalFace) {
    const struct {
        int hero;
        int level;
        bool videoWatched;
        // Locked does not replace normal: both are shown together and only the buy button goes
        // away. The video face does replace the normal one.
        bool normal, locked, ad, buy;
    } rows[] = {
        {1, 5, false, true, true, false, false},   // the unlock level itself is locked
        {1, 6, false, true, false, false, true},   // one level later
        {2, 6, false, false, false, true, false},  // passed, video not watched
        {2, 6, true, true, false, false, true},
        {2, 4, true, true, true, false, false},    // watched, level not passed
        {0, 1, false, true, false, false, true},
    };
    for (const auto& r : rows) {
        // This is the key that SetAdWatched stores for the hero named Video. Removing it keeps one
        // row's watched video from leaking into the next.
        tw.prefs().remove("Video_ad");
        if (r.videoWatched) get<AppData>("appData").SetAdWatched(hero(2));
        atLevel(r.level);
        const int hidesBefore = hides;
        showHero(r.hero);
        const std::string where = hero(r.hero).vikingName + " at " + std::to_string(r.level);
        EXPECT_EQ(shown(menu->normalMenu), r.normal) << where;
        EXPECT_EQ(shown(menu->lockedMenu), r.locked) << where;
        EXPECT_EQ(shown(menu->adMenu), r.ad) << where;
        if (r.locked || r.ad) {
            EXPECT_FALSE(buyShown()) << where;
            // A face without a buy button must also take the tutorial down, and exactly once per
            // showing even though showHero makes two calls.
            EXPECT_EQ(hides, hidesBefore + 1) << where;
        }
        // The texts are filled whichever face is visible, so the locked and video labels are
        // checked in every row.
        EXPECT_EQ(text(menu->nameText1), hero(r.hero).vikingName) << where;
        EXPECT_EQ(text(menu->subName_ad), hero(r.hero).vikingPower) << where;
        EXPECT_EQ(text(menu->lockedLevelText), std::to_string(hero(r.hero).unlockLevel())) << where;
        // The label gives the player's level. Video has already been shown at level 6 when the
        // fifth row expects LVL 4.
        EXPECT_EQ(text(menu->lvlText1), "LVL " + IntExtension::FormatToLetterNotation(r.level)) << where;
    }
}

TEST_F(HeroPanel, TheBuyButtonOpensWhenTheCoinsCoverThePrice) {
    UpgradeData& up = get<UpgradeData>("openUp");
    const struct {
        int level;
        int coins;
        bool interactable, indicator, hitboxes;
        int shows, hides;  // tutorial events raised by the refresh
    } rows[] = {
        {1, 99, false, false, true, 0, 1},   // price 100 at level 1
        {1, 100, true, true, false, 1, 0},   // the tutorial shows at levels 1 and 2
        {3, 400, true, true, false, 0, 1},   // price 400 at 3: affordable, past the tutorial
        {3, 399, false, false, true, 0, 1},
    };
    for (const auto& r : rows) {
        // Set explicitly because showing a hero only ever raises the upgrade to the player's
        // level, and the price depends on the exact level.
        up.setCurrentLevel(r.level);
        atLevel(r.level);
        // Written without raising the event, so the refresh under test is the one showHero makes.
        get<IntVariable>("coins").Value = r.coins;
        const int s = shows, h = hides;
        showHero(0);
        const std::string where = std::to_string(r.coins) + " coins at level " + std::to_string(r.level);
        EXPECT_TRUE(buyShown()) << where;
        EXPECT_EQ(buyInteractable(), r.interactable) << where;
        EXPECT_FLOAT_EQ(buyAlpha(), r.interactable ? 1.0f : 0.8f) << where;
        EXPECT_EQ(shown(menu->buyButtonUpgradeIndicator1), r.indicator) << where;
        EXPECT_EQ(shown(menu->hitboxesForDisabledButtons), r.hitboxes) << where;
        // Each row expects one tutorial event in total, either a show or a hide, so a refresh that
        // raised both or repeated one would fail.
        EXPECT_EQ(shows - s, r.shows) << where;
        EXPECT_EQ(hides - h, r.hides) << where;
        EXPECT_EQ(text(menu->priceText1),
                  StringExtension::AddIconPrefix(IntExtension::FormatToLetterNotation(up.upgradePrice()), 0));
        EXPECT_EQ(text(menu->valueText1), "伤害 " + IntExtension::FormatToLetterNotation(up.valueAccumulative()));
    }
    // The upgrade is at level 3 from the last row, so a cap of 3 is already reached. Even 100000
    // coins must not open the button, and the tutorial is hidden.
    up.hasHardCap = true;
    up.maxLevel = 3;
    get<IntVariable>("coins").Value = 100000;
    const int h = hides;
    showHero(0);
    EXPECT_FALSE(buyInteractable());
    EXPECT_EQ(hides, h + 1);
    // With this flag the text gives the level, 3, in place of the accumulated value, 19.
    up.DisplayLevelInsteadValue = true;
    showHero(0);
    EXPECT_EQ(text(menu->valueText1), "伤害 3");
}

TEST_F(HeroPanel, TheShownUpgradeFollowsThePlayerLevelButKeepsBoughtLevels) {
    UpgradeData& up = get<UpgradeData>("openUp");
    atLevel(6);
    showHero(0);
    EXPECT_EQ(up.currentLevel(), 6);
    // 9 stands for levels bought beyond the player's 6. Showing the hero takes the higher of the
    // two, so paid levels are not lost.
    up.setCurrentLevel(9);
    showHero(0);
    EXPECT_EQ(up.currentLevel(), 9);
}

TEST_F(HeroPanel, ABuyClickPurchasesAndRefreshes) {
    UpgradeData& up = get<UpgradeData>("openUp");
    atLevel(1);
    setCoins(300);  // 100 at level 1, 200 at level 2
    showHero(0);
    // Calling onClick directly runs the whole purchase at once, with no frame in between: 300 -
    // 100 leaves 200, which is just the price at level 2.
    menu->btn_buy1->onClick();
    EXPECT_EQ(up.currentLevel(), 2);
    EXPECT_EQ(get<IntVariable>("coins").Value, 200);
    EXPECT_EQ(text(menu->priceText1), StringExtension::AddIconPrefix(IntExtension::FormatToLetterNotation(200), 0));
    EXPECT_TRUE(buyInteractable());
    menu->btn_buy1->onClick();
    EXPECT_EQ(up.currentLevel(), 3);
    EXPECT_FALSE(buyInteractable());  // 400 for the next one, nothing left
    EXPECT_TRUE(shown(menu->hitboxesForDisabledButtons));
    EXPECT_TRUE(menu->eventFXUpgrade->isPlaying());
    // One sound per purchase, counted over both clicks.
    EXPECT_EQ(sounds, 2);
}

TEST_F(HeroPanel, CoinsChangingRefreshTheButtonOnlyInTheMenu) {
    atLevel(1);
    setCoins(0);
    showHero(0);
    EXPECT_FALSE(buyInteractable());
    // No showHero follows, so only the coins event can have opened the button.
    setCoins(100);
    EXPECT_TRUE(buyInteractable());
    inMenu = false;
    // The button stays open with 0 coins because the event is ignored outside the menu.
    setCoins(0);
    EXPECT_TRUE(buyInteractable());  // no refresh during a run
}

TEST_F(HeroPanel, TheBuyFeedbackRunsOnRealTimeAndReturnsTheValueTextToRest) {
    atLevel(1);
    setCoins(100);
    showHero(0);
    eng::Transform& value = menu->valueText1->sceneObject().transform();
    // The rest position is taken before the click, since the shake starts to move the text soon
    // after it.
    const eng::Vec3 rest = value.localPosition();
    // A stopped game clock proves the feedback uses real time. On scaled time the text would never
    // grow or return.
    tw.world().setTimeScale(0);
    menu->btn_buy1->onClick();
    tw.frames(6);
    EXPECT_FLOAT_EQ(value.localScale().x, 1.25f);
    EXPECT_TRUE(value.localPosition() != rest);  // shaking
    tw.advance(0.7f);
    EXPECT_FLOAT_EQ(value.localScale().x, 1.0f);
    // Compared exactly: a shake that ended slightly off would let the text drift a little with
    // every purchase.
    EXPECT_EQ(value.localPosition(), rest);
}

TEST_F(HeroPanel, DisablingThePanelCutsAHeldBuy) {
    showHero(0);
    // Stands for a finger still on the button. Switching the panel off must clear it, or the
    // button would still count as held when the panel comes back.
    menu->btn_buy1->isDown = true;
    panel->setActive(false);
    EXPECT_FALSE(menu->btn_buy1->isDown);
}

TEST_F(HeroPanel, NothingHappensWithoutAHeroOrOutsideTheMenu) {
    // No hero has been set yet, so both calls have to cope with null and leave the texts empty.
    menu->UpdateMenu(nullptr);
    menu->UpdateTexts();
    EXPECT_EQ(text(menu->nameText1), "");
    inMenu = false;
    // Outside the menu a valid hero is ignored as well, so the name is still empty.
    showHero(1);
    EXPECT_EQ(text(menu->nameText1), "");
}

}  // namespace
}  // namespace rs::testing
