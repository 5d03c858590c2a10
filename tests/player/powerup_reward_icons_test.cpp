// Flying reward icons: how many fly, where they go, and the counters they hit.
#include <algorithm>

#include "util/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "player/powerups/powerup_scene.h"
#include "player/powerups/resource_wave_container.h"
#include "tests/player/powerup_test_support.h"

namespace rs::testing {
namespace {

// The fixture adds a wave container to the power-up world, with one target for coins and gems and
// a counter below it. Icons are children of the container for as long as they fly, so counting
// children tells how many were spawned and whether all have landed. A landing shakes the counter,
// and in a plain wave it also asks for a sound. The tests spawn waves, step frames, and read
// positions and sound requests along the way; the last two swap the targets for the shop and use a
// counter on a canvas.
struct Icons : PowerupRun {
    ResourceWaveContainer& waves = buildResourceWaveContainer(tw.world(), nullptr);
    eng::SceneObject& coinTarget = tw.world().create("CoinTarget");
    eng::SceneObject& coinCounter = tw.world().create("CoinCounter", &coinTarget.transform());

    // Target and counter must be set before a wave is spawned. Both start at rest, with the
    // counter at local position 0, which is what the shake checks compare against.
    Icons() {
        coinTarget.transform().setPosition({2, 5, 0});
        waves.targetCoin = &coinTarget;
        waves.coinContainer = &coinCounter;
        waves.targetGem = &coinTarget;
        waves.gemContainer = &coinCounter;
    }
    int flying() { return waves.transform().childCount(); }
    // The sound manager keeps one request counter per type, indexed by the enum value. It counts
    // requests since the start and isn't reset between waves.
    int sounds(SFXType t) {
        return SoundManager::Instance->requests[static_cast<size_t>(t)];
    }
    // Two seconds are enough for a wave to finish. A failed ASSERT leaves only this helper, so the
    // calling test would carry on with icons still in the air.
    void landAll() {
        tw.advance(2);
        ASSERT_EQ(flying(), 0);
    }
};

TEST_F(Icons, AWaveShowsAtMostFiftyIconsAndAnInstantOneAtMostTen) {
    struct Case {
        int howMany, wave, instant;
    };
    // A wave is held between 1 and 50 and an instant one between 0 and 10. So 0 and -4 still show
    // one icon as a wave but none as an instant one.
    const Case cases[] = {{200, 50, 10}, {51, 50, 10}, {50, 50, 10}, {11, 11, 10}, {10, 10, 10},
                          {3, 3, 3},     {1, 1, 1},    {0, 1, 0},    {-4, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceWaveContainer::WaveIconCount(c.howMany), c.wave) << c.howMany;
        EXPECT_EQ(ResourceWaveContainer::InstantIconCount(c.howMany), c.instant) << c.howMany;
        waves.SpawnWave(CurrencyType::Coin, {0, 0, 0}, c.howMany);
        EXPECT_EQ(flying(), c.wave) << "wave of " << c.howMany;
        // All icons must be gone before the next spawn, or the child count would add up two waves.
        landAll();
        waves.SpawnWaveInstant(CurrencyType::Coin, {0, 0, 0}, c.howMany);
        EXPECT_EQ(flying(), c.instant) << "instant wave of " << c.howMany;
        landAll();
    }
}

TEST_F(Icons, IconsBurstAroundTheSpawnPointThenLandOnTheirCounterWhichShakes) {
    // The container starts away from the origin, so that the checks below show x being set back to
    // 0 while z stays at 5.
    waves.transform().setPosition({3, 3, 5});
    const eng::Vec3 from{-1, -2, 0};
    waves.SpawnWave(CurrencyType::Coin, from, 4);
    EXPECT_EQ(waves.transform().position().x, 0);
    EXPECT_EQ(waves.transform().position().z, 5) << "the container keeps its depth";
    // The extra 0.05 s lands in the pause between burst and flight, the moment when the icons
    // stand at their burst points.
    tw.advance(ResourceWaveContainer::kWaveBurstSeconds + 0.05f);  // holding at the burst points
    ASSERT_EQ(flying(), 4);
    for (int i = 0; i < 4; ++i) {
        const eng::Vec3 p = waves.transform().child(i).position();
        // Distance is measured in x and y only, because the container's depth of 5 differs from
        // the spawn point's 0.
        const float r = std::hypot(p.x - from.x, p.y - from.y);
        EXPECT_GE(r, ResourceWaveContainer::kWaveRadius - ResourceWaveContainer::kWaveRadiusJitter - 1e-4f);
        EXPECT_LE(r, ResourceWaveContainer::kWaveRadius + ResourceWaveContainer::kWaveRadiusJitter + 1e-4f);
    }
    bool shook = false;
    for (int i = 0; i < 90 && !shook; ++i) {
        tw.frame();
        // The shake moves the counter away from local 0 for a short time, so it is looked for on
        // every frame and remembered once seen.
        shook = coinCounter.transform().localPosition().x != 0 || coinCounter.transform().localPosition().y != 0;
    }
    EXPECT_TRUE(shook);
    while (flying() > 0) tw.frame();
    EXPECT_EQ(sounds(SFXType::RewardGainedSound), 4) << "a sound per icon";
    tw.advance(0.2f);
    EXPECT_EQ(coinCounter.transform().localPosition().x, 0) << "back at rest";
    EXPECT_EQ(coinCounter.transform().localPosition().y, 0);
}

TEST_F(Icons, ACoinDropFliesItsIconsFromWhereItFellWithoutASound) {
    CoinDropData drop;
    drop.coinsAmount = 30;
    drop.value = 90;
    drop.position = {1, 6, 0};
    waves.SpawnGameCoinWave(drop);
    // 30 coins are more than the cap, so the number of icons is the cap itself.
    EXPECT_EQ(flying(), ResourceWaveContainer::kMaxInstantIcons);
    // No frame has run since the spawn, so the first icon still has the height of the drop.
    EXPECT_FLOAT_EQ(waves.transform().child(0).position().y, 6);
    GemDropData gems;
    gems.gemAmount = 2;
    waves.SpawnGameGemWave(gems);
    // Both currencies fly under the same container, so the two gem icons are added to the coins
    // still in the air.
    EXPECT_EQ(flying(), ResourceWaveContainer::kMaxInstantIcons + 2);
    landAll();
    EXPECT_EQ(sounds(SFXType::RewardGainedSound), 0);
}

TEST_F(Icons, TheShopSwapsTheTargetsAndHidesTheNormalCounters) {
    // Target and shaken container are children of the display, so hiding the display hides them
    // too. They are separate objects, which lets the checks tell whether each pointer was swapped
    // to the right one.
    auto holder = [&](const char* name) {
        CurrencyHolder h;
        h.display = &tw.world().create(name);
        h.targetForFlyingIcons = &tw.world().create(std::string(name) + "Target", &h.display->transform());
        h.containerToShake = &tw.world().create(std::string(name) + "Shake", &h.display->transform());
        return h;
    };
    waves.targetCoinNormalPosition = holder("CoinNormal");
    waves.targetEnergyNormalPosition = holder("EnergyNormal");
    waves.targetGemNormalPosition = holder("GemNormal");
    waves.targetCoinShopPosition = holder("CoinShop");
    waves.targetEnergyShopPosition = holder("EnergyShop");
    waves.targetGemShopPosition = holder("GemShop");
    // All six holders have to be filled in before the swap, since it takes target and container
    // from them and switches the displays.
    waves.SetCurrencyHoldersTargetPositions_ToShop();
    EXPECT_FALSE(waves.targetCoinNormalPosition.display->activeSelf());
    EXPECT_FALSE(waves.targetGemNormalPosition.display->activeSelf());
    EXPECT_EQ(waves.targetCoin, waves.targetCoinShopPosition.targetForFlyingIcons);
    EXPECT_EQ(waves.energyContainer, waves.targetEnergyShopPosition.containerToShake);
    waves.SetCurrencyHoldersTargetPositions_ToNormal();
    EXPECT_TRUE(waves.targetEnergyNormalPosition.display->activeSelf());
    EXPECT_EQ(waves.targetGem, waves.targetGemNormalPosition.targetForFlyingIcons);
    EXPECT_EQ(waves.coinContainer, waves.targetCoinNormalPosition.containerToShake);
}

TEST_F(Icons, ACounterOnACanvasIsReachedWhereItShowsAndShakesItsRect) {
    eng::SceneObject& canvasObject = tw.world().create("Hud");
    canvasObject.addComponent<eng::ui::Canvas>();
    eng::SceneObject& counter = tw.world().create("GemCounter", &canvasObject.transform());
    eng::ui::RectTransform& rect = counter.addComponent<eng::ui::RectTransform>();
    rect.place({1, 1}, {100, 100}, {0, 0});  // the top right corner
    eng::Camera* camera = eng::Camera::main(tw.world());
    ASSERT_NE(camera, nullptr);
    // A canvas counter has no world position of its own that an icon could fly to, so its place on
    // screen is turned into a point in the camera's view.
    const eng::Vec3 at = worldPointOf(counter);
    const eng::Rect view = camera->viewBounds();
    // The view's origin is its lower left corner, so the top right is origin plus size. A tenth of
    // the view is allowed, as the counter's middle lies inside the corner.
    EXPECT_NEAR(at.x, view.x + view.width, view.width * 0.1f);
    EXPECT_NEAR(at.y, view.y + view.height, view.height * 0.1f);

    waves.targetGem = &counter;
    waves.gemContainer = &counter;
    waves.SpawnWaveInstant(CurrencyType::Gem, {0, 0, 0}, 1);
    bool shook = false;
    while (flying() > 0) tw.frame();
    // The search begins after the only icon has landed, and each pass looks before it steps, so a
    // shake that starts in the landing frame is seen too.
    for (int i = 0; i < 3; ++i) {
        shook = shook || rect.anchoredPosition().x != 0 || rect.anchoredPosition().y != 0;
        tw.frame();
    }
    EXPECT_TRUE(shook);
    tw.advance(0.2f);
    // The shake works on the anchored position, which has to return to the 0 it was placed with,
    // or the counter would drift with each reward.
    EXPECT_EQ(rect.anchoredPosition().x, 0);
    EXPECT_EQ(rect.anchoredPosition().y, 0);
}

}  // namespace
}  // namespace rs::testing
