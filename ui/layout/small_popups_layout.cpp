// The small popups: options (sound, vibration, rate us), rate-us and the shop.
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/reward_keys.h"
#include "sdk/ads/shop_gem_data.h"
#include "ui/custom_button.h"
#include "ui/int_extension.h"
#include "ui/layout/popup_kit.h"
#include "ui/popup_options.h"
#include "ui/popup_rate_us.h"
#include "ui/popup_shop_script.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"

namespace rs::layout {
namespace {

using namespace uib;
using eng::Vec2;


// Adds to the handlers the button already has; it does not replace them.
template <class F>
void onTap(CustomButton& b, F&& f) {
    b.onClick.add(std::forward<F>(f));
}

// One switch of the options: its caption, and an on and an off button in one place.
void optionRow(const Kit& k, eng::SceneObject& box, const char* caption, const char* icon, float y,
               const std::string& onName, const std::string& offName, eng::Ref<eng::SceneObject>& onField,
               eng::Ref<eng::SceneObject>& offField) {
    eng::World& w = k.w;
    // `y` is measured from the panel's top, so it is negative: for the row at -210 the caption
    // sits at -214 and the buttons at -200.
    image(w, box, std::string(caption) + "Icon", icon, kTop, {110, 110}, {-290, y});
    label(w, box, caption, caption, kTop, {360, 100}, {-60, y - 4}, style(56, kCream, eng::ui::Text::Align::Left));
    CustomButton& on = wideButton(k, box, onName, "ui_green", "ON", kTop, {230, y + 10});
    CustomButton& off = wideButton(k, box, offName, "ui_red", "OFF", kTop, {230, y + 10});
    // The fields hold the buttons' objects, not their components, which is why buildOptions
    // fetches each CustomButton again to wire it.
    onField = &on.sceneObject();
    offField = &off.sceneObject();
}

void buildOptions(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* box = nullptr;
    auto& popup = popupFrame<PopupOptions>(k, canvas, "popup_options", {880, 860}, box);
    label(w, *box, "Title", "OPTIONS", kTop, {700, 110}, {0, -50}, style(76, kGoldText));
    // The rows come first because they fill the four button fields, which the wiring below
    // dereferences without a check. They lie 180 apart, so buttons 140 high leave 40 between them.
    optionRow(k, *box, "Sound", "icon_sound", -210, "btn_sfx_on", "btn_sfx_off", popup.btn_sfx_on, popup.btn_sfx_off);
    optionRow(k, *box, "Vibration", "icon_vibration", -390, "btn_vibration_on", "btn_vibration_off",
              popup.btn_vibration_on, popup.btn_vibration_off);
    eng::Ref<PopupOptions> ref(&popup);
    // The on button shows while on: a tap turns it off.
    onTap(*popup.btn_sfx_on->getComponent<CustomButton>(), [ref] {
        if (PopupOptions* p = ref.get()) p->SetSfx(false);
    });
    onTap(*popup.btn_sfx_off->getComponent<CustomButton>(), [ref] {
        if (PopupOptions* p = ref.get()) p->SetSfx(true);
    });
    onTap(*popup.btn_vibration_on->getComponent<CustomButton>(), [ref] {
        if (PopupOptions* p = ref.get()) p->SetVibration(false);
    });
    onTap(*popup.btn_vibration_off->getComponent<CustomButton>(), [ref] {
        if (PopupOptions* p = ref.get()) p->SetVibration(true);
    });
    // Rate us takes the options' place.
    CustomButton& rate = wideButton(k, *box, "btn_rateUs", "ui_blue", "RATE US", kBottom, {0, 60});
    // Both are looked up at the tap. The library's popup_rateUs is still unset at this point,
    // because buildRateUs runs after this function.
    eng::Ref<UIManager> manager(&k.ui);
    eng::Ref<UILibrary> lib(&k.lib);
    onTap(rate, [manager, lib] {
        UIManager* m = manager.get();
        UILibrary* l = lib.get();
        if (!m || !l) return;
        // Closing must come first: the other way round, the call would also close the rate-us
        // popup just shown.
        m->ClosePopups();
        m->ShowPopup(l->popup_rateUs.get());
    });
    closeButton(k, *box, "btn_closeOptions");
    popup.sceneObject().setActive(false);
    k.lib.popup_options = &popup;
}

// Each star is two objects, an invisible button and a visible image inside it, so the image can
// scale without changing the area that takes the tap.
void buildRateUs(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* box = nullptr;
    auto& popup = popupFrame<PopupRateUs>(k, canvas, "popup_rateUs", {880, 700}, box);
    label(w, *box, "Title", "ENJOYING THE GAME?", kTop, {800, 110}, {0, -50}, style(64, kGoldText));
    label(w, *box, "Text", "Tell us with a few stars.", kTop, {800, 80}, {0, -160}, style(44, kCream));
    eng::Ref<PopupRateUs> ref(&popup);
    // Subtracting 2 centres a row of five: star 0 lands at -310, star 2 at 0 and star 4 at 310.
    // The step of 155 leaves 5 between buttons 150 wide.
    for (int i = 0; i < PopupRateUs::kAllStars; ++i) {
        // The button takes the taps; the star in it is what lights up and bounces.
        CustomButton& star = button(w, *box, "btn_star" + std::to_string(i), "icon_star", kCentre, {150, 150},
                                    {(i - 2) * 155.0f, 20}, false);
        // Only the alpha goes to zero: the image stays enabled as the button's tap area.
        star.sceneObject().getComponent<eng::ui::Image>()->setAlpha(0);
        eng::ui::Image& lit = image(w, star.sceneObject(), "Star", "icon_star", kCentre, {250, 250});
        // The star lies over its button, so it must let the taps through.
        lit.raycastTarget = false;
        // At rest the 250 image shows at 0.6 of its size, which is 150, the same as the button.
        lit.sceneObject().transform().setLocalScale({0.6f, 0.6f, 1});
        // Pushed in loop order, so the index in `stars` matches the zero-based number passed to
        // SetStars.
        popup.stars.push_back(&lit);
        onTap(star, [ref, i] {
            if (PopupRateUs* p = ref.get()) p->SetStars(i);
        });
    }
    CustomButton& submit = wideButton(k, *box, "btn_submitRating", "ui_green", "RATE", kBottom, {0, 60});
    eng::Ref<UIManager> manager(&k.ui);
    onTap(submit, [manager] {
        if (UIManager* m = manager.get()) {
            // Both calls go to the UIManager: the rating is handled first, then the popup closes.
            m->UseRateBox();
            m->ClosePopups();
        }
    });
    closeButton(k, *box, "btn_closeRateUs");
    popup.sceneObject().setActive(false);
    k.lib.popup_rateUs = &popup;
}

// Everything on offer hangs under one content rect, so the script can move the list as a whole
// through `content`.
void buildShop(const Kit& k, eng::SceneObject& canvas) {
    eng::World& w = k.w;
    eng::SceneObject* box = nullptr;
    auto& popup = popupFrame<PopupShopScript>(k, canvas, "popup_shop", {940, 1500}, box);
    label(w, *box, "Title", "SHOP", kTop, {700, 110}, {0, -50}, style(80, kGoldText));
    eng::SceneObject& content = rect(w, *box, "Content", kTop, {860, 1300}, {0, -170});
    popup.content = content.getComponent<eng::ui::RectTransform>();
    // The content's resting height, read back from the rect just placed rather than written a
    // second time, so moving the rect keeps the two in step.
    popup.energyOffersY = content.getComponent<eng::ui::RectTransform>()->anchoredPosition().y;
    eng::Ref<UIManager> manager(&k.ui);
    eng::Ref<PopupShopScript> ref(&popup);
    // Energy first: the shop opens on it when a run lacks energy.
    label(w, content, "EnergyTitle", "Energy", kTop, {800, 80}, {0, 0}, style(52, kCream));
    CustomButton& energy = button(w, content, "btn_energyOffer", "ui_green", kTop, {760, 170}, {0, -90});
    image(w, energy.sceneObject(), "Video", "icon_video", kLeft, {100, 100}, {30, 4});
    image(w, energy.sceneObject(), "Energy", "icon_energy", kCentre, {110, 110}, {-40, 4});
    // The caption is built from the reward constant, so changing the amount changes the text as
    // well.
    label(w, energy.sceneObject(), "Amount", "+" + std::to_string(RewardKey::kEnergyTradeAmount), kCentre, {300, 110}, {120, 6}, style(70, kCream));
    onTap(energy, [manager] {
        // The hook is tested at the tap, so it may be set after the shop is built; until then the
        // button does nothing. The callback is empty because showVideo leaves this key's reward to
        // admanager and calls nothing back when the video is watched.
        if (UIManager* m = manager.get(); m && m->showRewardedVideo)
            m->showRewardedVideo(RewardKey::EnergyTrade, [](bool) {});
    });
    label(w, content, "GemsTitle", "Gems", kTop, {800, 80}, {0, -300}, style(52, kCream));
    for (int i = 0; i < static_cast<int>(kGemDatas.size()); ++i) {
        const ShopGemData& gems = kGemDatas[static_cast<size_t>(i)];
        // Three columns, at -280, 0 and 280. The integer division below gives the row: offer 4
        // falls in column 1 of row 1, so x is 0 and y is -390 - 300 = -690. Offers of 250 by 270
        // leave gaps of 30 both ways.
        const float x = (i % 3 - 1) * 280.0f;
        const float y = -390.0f - (i / 3) * 300.0f;
        CustomButton& offer = button(w, content, "btn_gemOffer" + std::to_string(i), "ui_blue", kTop, {250, 270}, {x, y});
        image(w, offer.sceneObject(), "Gem", "icon_gem", kCentre, {120, 120}, {0, 60});
        label(w, offer.sceneObject(), "Amount", "+" + IntExtension::FormatToLetterNotation(gems.count), kCentre,
              {240, 70}, {0, -20}, style(52, kCream));
        image(w, offer.sceneObject(), "Video", "icon_video", kBottom, {70, 70}, {-40, 20});
        label(w, offer.sceneObject(), "Videos", "x" + std::to_string(gems.watchCount), kBottom, {100, 60},
              {40, 24}, style(40, kCream));
        // The handler carries the offer's index in kGemDatas, so the script's idea of the order
        // must match that table.
        onTap(offer, [ref, i] {
            if (PopupShopScript* p = ref.get()) p->OnGemAdClick(i);
        });
    }
    closeButton(k, *box, "btn_closeShop");
    popup.sceneObject().setActive(false);
    k.lib.popup_shop = &popup;
}

}  // namespace

// Call this once the menu's settings button is in the UIManager. If it is missing, the popups are
// still built, but no tap on settings is wired.
void buildSmallPopups(const Kit& k, eng::SceneObject& canvas) {
    buildOptions(k, canvas);
    buildRateUs(k, canvas);
    buildShop(k, canvas);
    eng::Ref<UILibrary> lib(&k.lib);
    if (eng::SceneObject* settings = k.ui.btn_settings.get())
        if (CustomButton* b = settings->getComponent<CustomButton>())
            b->onClick.add([lib] {
                if (UILibrary* l = lib.get(); l && l->RequestPopupEvent_) l->RequestPopupEvent_->Raise(l->popup_options.get());
            });
}

}  // namespace rs::layout
