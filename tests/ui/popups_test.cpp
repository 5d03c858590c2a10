// The small popups on the popup machinery: one open at a time, the back key
// closing the one on top, the options stored, the rate-us stars, the shop.
#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progression/game_data.h"
#include "sdk/ads/reward_keys.h"
#include "sdk/ads/shop_gem_data.h"
#include "tests/ui/ui_test_support.h"
#include "ui/popup_rate_us.h"
#include "ui/popup_script.h"
#include "ui/popup_shop_script.h"

namespace rs::testing {
namespace {

struct Popups : MenuFixture {
    eng::Json popup() { return uiReport(tw.world())["popup"]; }
    void openOptions() {
        ASSERT_TRUE(tap("btn_settings", 30));
        ASSERT_EQ(popup(), "popup_options");
    }
};

TEST_F(Popups, TheOptionsAreStoredAndComeBackAfterARestart) {
    boot(3);
    openOptions();
    EXPECT_TRUE(shown("btn_sfx_on"));
    EXPECT_FALSE(shown("btn_sfx_off"));
    EXPECT_TRUE(shown("btn_vibration_on"));
    ASSERT_TRUE(tap("btn_sfx_on"));
    ASSERT_TRUE(tap("btn_vibration_on"));
    EXPECT_TRUE(shown("btn_sfx_off"));
    EXPECT_TRUE(shown("btn_vibration_off"));
    EXPECT_FALSE(lib().gameData->sfxState());
    EXPECT_FALSE(lib().gameData->vibrationState());
    ASSERT_TRUE(tap("btn_closeOptions", 30));
    EXPECT_EQ(popup(), nullptr);

    tw.restart();
    boot(3);
    EXPECT_FALSE(lib().gameData->sfxState());
    EXPECT_FALSE(lib().gameData->vibrationState());
    openOptions();
    EXPECT_TRUE(shown("btn_sfx_off"));
    EXPECT_TRUE(shown("btn_vibration_off"));
    ASSERT_TRUE(tap("btn_sfx_off"));
    EXPECT_TRUE(lib().gameData->sfxState());
}

TEST_F(Popups, OneIsOpenAtATimeAndTheBackKeyClosesItBeforeAskingToLeave) {
    boot(4);  // the shop's level
    openOptions();
    // Another request while one is open is dropped.
    lib().RequestPopupEvent_->Raise(lib().popup_shop.get());
    tw.frames(30);
    EXPECT_EQ(popup(), "popup_options");
    EXPECT_FALSE(lib().popup_shop->IsActive);
    // Rate us replaces the options.
    ASSERT_TRUE(tap("btn_rateUs", 30));
    EXPECT_EQ(popup(), "popup_rateUs");
    EXPECT_FALSE(lib().popup_options->IsActive);
    back();
    tw.frames(30);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(ui().IsExitConfirmShown());
    EXPECT_FALSE(lib().popup_rateUs->sceneObject().activeSelf()) << "it flew out";
    back();
    EXPECT_TRUE(ui().IsExitConfirmShown());
    ASSERT_TRUE(tap("btn_stay"));
    // And a popup opens again once the last one is gone.
    ASSERT_TRUE(tap("btn_shop", 30));
    EXPECT_EQ(popup(), "popup_shop");
}

TEST_F(Popups, TheRateUsStarsLightUpToTheOneTappedAndItBounces) {
    boot(3);
    auto& rate = static_cast<PopupRateUs&>(*lib().popup_rateUs);
    ui().ShowPopup(&rate);
    tw.frames(30);
    ASSERT_EQ(rate.stars.size(), 5u);
    auto alphas = [&] {
        std::vector<float> a;
        for (auto& s : rate.stars) a.push_back(s->alpha());
        return a;
    };
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1, 1, 1})) << "all five to begin with";
    const struct {
        int tapped;
        std::vector<float> alpha;
    } cases[] = {{2, {1, 1, 1, 0.5f, 0.5f}}, {0, {1, 0.5f, 0.5f, 0.5f, 0.5f}}, {4, {1, 1, 1, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        ASSERT_TRUE(tap("btn_star" + std::to_string(c.tapped), 1));
        // Mid-bounce the star is below its resting size, then it settles.
        tw.advance(0.2f);
        EXPECT_LT(rate.stars[c.tapped]->sceneObject().transform().localScale().x, 0.6f);
        tw.advance(0.3f);
        EXPECT_EQ(alphas(), c.alpha);
        EXPECT_NEAR(rate.stars[c.tapped]->sceneObject().transform().localScale().x, 0.6f, 1e-4f);
    }
}

TEST_F(Popups, TheShopOpensOnTheEnergyOffersAndAsksForTheOffersVideos) {
    boot(3, 0);
    std::vector<int> keys;
    ui().showRewardedVideo = [&](int key, std::function<void(bool)>) { keys.push_back(key); };
    ASSERT_TRUE(tap("btn_play", 30));  // too little energy: the prompt and the shop
    EXPECT_EQ(popup(), "popup_shop");
    auto& shop = static_cast<PopupShopScript&>(*lib().popup_shop);
    EXPECT_NEAR(shop.content->anchoredPosition().y, shop.energyOffersY, 1e-3f);
    ASSERT_TRUE(tap("btn_gemOffer3"));
    ASSERT_TRUE(tap("btn_energyOffer"));
    EXPECT_EQ(keys, (std::vector<int>{kGemDatas[3].index, RewardKey::EnergyTrade}));
    EXPECT_EQ(PopupScript::instance.get(), &shop) << "the video's reward goes to the popup that asked";
}

// A gift collected through a video: doubled it pays four times, the offers
// two and one times; a failed video pays nothing, and each doubled request
// reports only its own video.
TEST_F(Popups, AGiftCollectedThroughAVideoPaysOnlyForAWatchedOne) {
    boot(3);
    std::vector<int> keys;
    std::function<void(bool)> pending;
    ui().showRewardedVideo = [&](int key, std::function<void(bool)> done) {
        keys.push_back(key);
        pending = std::move(done);
    };
    PopupScript& gift = *lib().popup_rateUs;  // any popup carries a gift
    const struct {
        const char* how;
        std::function<void()> ask;
        int key;
        bool watched;
        int paid;
    } cases[] = {
        {"doubled", [&] { EXPECT_FALSE(gift.CollectFromCode(true)); }, PopupScript::kFromCodeKey, true, 400},
        {"doubled, closed", [&] { EXPECT_FALSE(gift.CollectFromCode(true)); }, PopupScript::kFromCodeKey, false, 0},
        {"coin offer", [&] { gift.CollectFromUI_coinOffer(false); }, PopupScript::kCoinOfferKey, true, 200},
        {"gathered, doubled", [&] { gift.CollectFromUI_coingGatherOffer(true); }, PopupScript::kGatherOfferKey, true, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        gift.giftValue = 100;
        gift.giftType = CurrencyTypes::Coin;
        ui().ShowPopup(&gift);
        tw.frames(30);
        const int before = var("coins").Value;
        keys.clear();
        c.ask();
        ASSERT_EQ(keys, std::vector<int>{c.key});
        EXPECT_EQ(PopupScript::instance.get(), &gift);
        pending(c.watched);
        EXPECT_EQ(var("coins").Value, before + c.paid);
        EXPECT_EQ(gift.doneAd, c.key == PopupScript::kFromCodeKey && c.watched);
        ui().ClosePopups();
        tw.frames(30);
    }
    // Plain, it pays the gift at once.
    gift.giftValue = 7;
    ui().ShowPopup(&gift);
    tw.frames(30);
    const int before = var("coins").Value;
    EXPECT_TRUE(gift.CollectFromCode(false));
    EXPECT_EQ(var("coins").Value, before + 7);
}

}  // namespace
}  // namespace rs::testing
