/*
 * Looks up the UILibrary and UIManager singletons on behalf of the daily popups and turns what it
 * finds into plain values and actions. Nothing is cached, so each call sees the current state of
 * the app data. When a singleton is absent the lookups fall back to a neutral result, such as a
 * coin value of 1 or an empty wallet, and the actions do nothing.
 */
#include "ui/dailies/dailies_ui.h"

#include "core/config.h"
#include "engine/scene/world.h"
#include "progression/app_data.h"
#include "progression/upgrade_data.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"

namespace rs::dailies {

const char* currencyIcon(int kind) {
    switch (kind) {
        case 1: return "icon_energy";
        case 2: return "icon_gem";
        default: return "icon_coin";
    }
}

namespace {
const AppData* app() {
    const UILibrary* lib = UILibrary::instance.get();
    return lib ? lib->appData : nullptr;
}
}  // namespace

float coinValue() {
    const AppData* a = app();
    return a && a->config ? a->config->balance.GetCoinValue() : 1.0f;
}

int coinValueFloored() {
    const AppData* a = app();
    const UpgradeData* u = a && a->config ? a->config->balance.coinValueUprade : nullptr;
    return u ? u->valueAccumulative() : 1;
}

CurrencyEvents payEvents() {
    const UILibrary* lib = UILibrary::instance.get();
    if (!lib) return {};
    return {lib->AddCoinFromUIEvent, lib->AddEnergyFromUIEvent, lib->AddGemFromUIEvent};
}

eng::Prefs* prefs() {
    UIManager* ui = UIManager::instance.get();
    return ui ? ui->world().prefs() : nullptr;
}

// Without app data the wallet comes back empty, so a reader tests a member before using it, as
// gemsOwned does with gems.
TradeWallet wallet() {
    const AppData* a = app();
    if (!a) return {};
    return {a->coins, a->energy, a->gems, a->config, a->config ? a->config->balance.coinValueUprade : nullptr,
            prefs()};
}

void rewardedVideo(int key, std::function<void()> watched) {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->showRewardedVideo) return;
    // The callback takes `watched` by move because the video can end after this function has
    // returned. On a false `ok` it is dropped silently, so the caller gets no word of a failed
    // video.
    ui->showRewardedVideo(key, [watched = std::move(watched)](bool ok) {
        if (ok && watched) watched();
    });
}

void flyIcons(int kind, const eng::SceneObject* from, int howMany) {
    if (UIManager* ui = UIManager::instance.get()) ui->FlyRewardIcons(static_cast<CurrencyTypes>(kind), from, howMany);
}

void setShown(const eng::Ref<eng::SceneObject>& o, bool shown) {
    if (eng::SceneObject* obj = o.get()) obj->setActive(shown);
}

}  // namespace rs::dailies
