/*
 * Scrolls the offer list into place when the popup opens and asks for a rewarded video when a gem
 * offer is tapped. OnInit and Hide each raise a library event before doing their own work. Both
 * scroll moves use slide, which drives a single axis of the content.
 */
#include "ui/popup_shop_script.h"

#include "core/config.h"
#include "core/game_event.h"
#include "core/int_variable.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "progression/app_data.h"
#include "sdk/ads/shop_gem_data.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"

namespace rs {
namespace {

eng::Tween slide(eng::World& w, eng::ui::RectTransform& rt, bool vertical, float to, float seconds) {
    eng::Ref<eng::ui::RectTransform> ref(&rt);
    return eng::tween::floatTo(
               w.tweens(), rt.sceneObject().id(),
               [ref, vertical] { return ref ? (vertical ? ref->anchoredPosition().y : ref->anchoredPosition().x) : 0.0f; },
               [ref, vertical](float v) {
                   if (eng::ui::RectTransform* r = ref.get()) {
                       // Reads the position afresh and changes one axis, so the sideways and the
                       // vertical slide can run at the same time.
                       eng::Vec2 p = r->anchoredPosition();
                       (vertical ? p.y : p.x) = v;
                       r->setAnchoredPosition(p);
                   }
               },
               to, seconds)
        .unscaled();
}

}  // namespace

void PopupShopScript::OnInit() {
    UILibrary* lib = UILibrary::instance.get();
    if (lib) raiseIfSet(lib->ShowingShopPopup);
    eng::ui::RectTransform* rt = content.get();
    if (!rt) return;
    slide(world(), *rt, false, 0, kScrollSeconds);
    const Config* config = lib && lib->appData ? lib->appData->config : nullptr;
    // Without a config the cost is 0, so the vertical slide is left out unless energy is negative.
    // With a cost of 5, an energy of 3 scrolls and 5 does not.
    const int cost = config ? config->energyConfig.energyCostPerRun : 0;
    if (lib && lib->energy && lib->energy->Value < cost) slide(world(), *rt, true, energyOffersY, kScrollSeconds);
}

void PopupShopScript::Hide() {
    if (UILibrary* lib = UILibrary::instance.get()) raiseIfSet(lib->HidingShopPopup);
    PopupScript::Hide();
}

// The video's reward is the advert layer's to pay, by the offer's key.
void PopupShopScript::OnGemAdClick(int index) {
    instance = this;
    UIManager* ui = UIManager::instance.get();
    if (index < 0 || index >= static_cast<int>(kGemDatas.size())) return;
    // The tapped position only finds the entry; the key sent is that entry's own index field.
    if (ui && ui->showRewardedVideo) ui->showRewardedVideo(kGemDatas[static_cast<size_t>(index)].index, [](bool) {});
}

void PopupShopScript::remapReferences(const eng::CloneMap& map) {
    PopupScript::remapReferences(map);
    map.remap(content);
}

}  // namespace rs
