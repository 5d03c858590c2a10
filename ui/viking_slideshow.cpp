/*
 * Runs the hero carousel around currentIndex. Init settles on a hero, makes the tiles once and
 * places them; ChangeViking moves the index by the arrows. Both go through PlaceVikings, which
 * sends each tile to its marker and refreshes the play button, the arrows and the hero panel, and
 * then through UpdateUpgradeDataTo, which gives the panel that hero's upgrades. appData and
 * currentVikingData must be set before Init, which otherwise returns without doing anything.
 */
#include "ui/viking_slideshow.h"

#include "core/config.h"
#include "core/game_event.h"
#include "core/int_variable.h"
#include "core/typed_events.h"
#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/prefs.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "progression/app_data.h"
#include "progression/bottom_menu.h"
#include "ui/ui_library.h"
#include "ui/viking_tile.h"

namespace rs {

// Covers the eng::Ref members; the plain pointers appData, currentVikingData and vikingSlot are
// left as they are.
void VikingSlideshow::remapReferences(const eng::CloneMap& map) {
    for (auto& t : tilesArray) map.remap(t);
    map.remap(bottomDetails);
    map.remap(playButtonCanvasGroup);
    map.remap(InfiniteButtonCanvasGroup);
    for (auto& m : positionMarkers) map.remap(m);
    map.remap(leftButton);
    map.remap(rightButton);
    map.remap(rightButtonTooltipNew);
}

int VikingSlideshow::level() const {
    return appData && appData->data && appData->data->currentLevel ? appData->data->currentLevel->Value : 1;
}

// The session's hero skips the unlock test but not the range test. An index outside the table
// counts as locked.
bool VikingSlideshow::IsCurCharacterUnlocked() const {
    if (!appData || !appData->assets || !currentVikingData) return false;
    const auto& heroes = appData->assets->characters;
    const int i = currentVikingData->Value;
    if (i == sessionHero && i >= 0 && i < static_cast<int>(heroes.size())) return true;
    return i >= 0 && i < static_cast<int>(heroes.size()) && appData->IsCharacterUnlocked(level(), heroes[size_t(i)]);
}

void VikingSlideshow::Init() {
    if (!appData || !appData->assets || !currentVikingData) return;
    const auto& heroes = appData->assets->characters;
    howManyCharactersWeHave = static_cast<int>(heroes.size());
    if (howManyCharactersWeHave == 0) return;
    // A hero that is no longer playable (or an index the table lacks) gives way to the first.
    if (!IsCurCharacterUnlocked() && currentVikingData->Value != sessionHero) {
        // Both the stored choice and the listeners must move to hero 0, so the change is raised
        // just as an arrow press would raise it.
        currentVikingData->SetValue(0);
        if (UILibrary* lib = UILibrary::instance.get(); lib && lib->OnCharacterChangeRequest)
            lib->OnCharacterChangeRequest->Raise(0);
    }
    currentIndex = currentVikingData->Value;
    // Tiles are made only once; a later Init reuses them and just hands them their heroes again.
    if (tilesArray.empty()) {
        for (int i = 0; i < howManyCharactersWeHave; ++i) {
            eng::SceneObject& tile = vikingSlot ? world().instantiate(*vikingSlot, &sceneObject().transform())
                                                : world().create("VikingTile", &sceneObject().transform());
            if (auto* rt = tile.getComponent<eng::ui::RectTransform>()) rt->setAnchoredPosition({kTileSpacing * float(i), kTileY});
            VikingTile* t = tile.getComponent<VikingTile>();
            if (!t) t = &tile.addComponent<VikingTile>();
            t->appData = appData;
            tilesArray.emplace_back(t);
        }
        // Makes the coming placement jump. Tile 2, for example, starts at x = 1200, and would
        // otherwise slide in from there.
        placed_ = false;
    }
    for (int i = 0; i < static_cast<int>(tilesArray.size()) && i < howManyCharactersWeHave; ++i)
        if (VikingTile* t = tilesArray[size_t(i)].get()) t->Init(heroes[size_t(i)]);
    if (eng::SceneObject* hint = rightButtonTooltipNew.get()) hint->setActive(false);
    PlaceVikings();
    UpdateUpgradeDataTo(currentIndex);
    // Checked after PlaceVikings, which sets the variable to -1 if the waiting hero is the one on
    // show. The hint is thus lit only for another hero, and never for hero 0.
    const UILibrary* lib = UILibrary::instance.get();
    const IntVariable* toCheck = lib ? lib->unlockedHeroToCheckOut : nullptr;
    if (toCheck && toCheck->Value > 0 && toCheck->Value != currentIndex)
        if (eng::SceneObject* hint = rightButtonTooltipNew.get()) hint->setActive(true);
}

void VikingSlideshow::placeTile(VikingTile& tile, Marker marker, float scale, bool shown, bool animate) {
    eng::SceneObject& o = tile.sceneObject();
    auto* rt = o.getComponent<eng::ui::RectTransform>();
    const eng::ui::RectTransform* m = positionMarkers[marker].get();
    const eng::Vec2 to = m ? m->anchoredPosition() : eng::Vec2{0, 0};
    // Ends a slide still under way, so that quick arrow presses do not leave two tweens pulling
    // the same tile.
    world().tweens().killTweensOf(o.id());
    // Read before setActive changes it: a tile that was hidden jumps to its marker instead of
    // sliding from an old position.
    const bool wasShown = o.activeSelf();
    o.setActive(shown);
    if (!rt) return;
    if (!animate || !shown || !wasShown) {
        rt->setAnchoredPosition(to);
        o.transform().setLocalScale({scale, scale, 1});
        return;
    }
    // The tweens may outlast the tile, so they go through a Ref. Both carry the tile's object id,
    // which is how killTweensOf finds them.
    eng::Ref<eng::ui::RectTransform> ref(rt);
    eng::tween::vec2To(
        world().tweens(), o.id(), [ref] { return ref ? ref->anchoredPosition() : eng::Vec2{}; },
        [ref](eng::Vec2 p) {
            if (eng::ui::RectTransform* r = ref.get()) r->setAnchoredPosition(p);
        },
        to, kSlideSeconds)
        .ease(eng::Ease::OutCubic)
        .unscaled();
    eng::tween::floatTo(
        world().tweens(), o.id(), [ref] { return ref ? ref->sceneObject().transform().localScale().x : 1.0f; },
        [ref](float s) {
            if (eng::ui::RectTransform* r = ref.get()) r->sceneObject().transform().setLocalScale({s, s, 1});
        },
        scale, kSlideSeconds)
        .ease(eng::Ease::OutCubic)
        .unscaled();
}

void VikingSlideshow::setArrow(eng::ui::CanvasGroup* arrow, bool on) {
    if (!arrow) return;
    arrow->setAlpha(on ? 1 : kDisabledAlpha);
    arrow->interactable = on;
    for (eng::ui::Button* b : arrow->sceneObject().getComponentsInChildren<eng::ui::Button>(true)) b->interactable = on;
}

void VikingSlideshow::PlaceVikings() {
    const int n = static_cast<int>(tilesArray.size());
    // Taken before placed_ is set below, so the first placement jumps and later ones slide.
    const bool animate = placed_;
    for (int i = 0; i < n; ++i) {
        VikingTile* t = tilesArray[size_t(i)].get();
        if (!t) continue;
        // With currentIndex 2 of 6 heroes, tile 2 is large at Centre, 1 and 3 stand at Left and
        // Right, and 0, 4 and 5 are hidden at the far markers.
        if (i == currentIndex) placeTile(*t, Centre, kShownScale, true, animate);
        else if (i == currentIndex - 1) placeTile(*t, Left, 1, true, animate);
        else if (i == currentIndex + 1) placeTile(*t, Right, 1, true, animate);
        else placeTile(*t, i < currentIndex ? FarLeft : FarRight, 1, false, animate);
    }
    placed_ = true;

    const UILibrary* lib = UILibrary::instance.get();
    const int L = level();
    const Assets::Characters* hero = nullptr;
    if (appData && appData->assets && currentIndex >= 0 && currentIndex < int(appData->assets->characters.size()))
        hero = &appData->assets->characters[size_t(currentIndex)];
    bool disabled = false;
    if (hero && currentIndex != sessionHero) {
        // A hero with unlock level 5 is still disabled at level 5 and playable from level 6. Hero
        // 0 is exempt from the level test, though not from the advert test.
        if (currentIndex != 0 && L <= hero->unlockLevel()) disabled = true;
        if (hero->isAd() && !appData->IsAdWatched(*hero)) disabled = true;
    }
    playAllowed_ = !disabled;
    if (eng::ui::CanvasGroup* play = playButtonCanvasGroup.get()) {
        play->setAlpha(disabled ? kDisabledAlpha : 1);
        play->interactable = !disabled;
        for (eng::ui::Button* b : play->sceneObject().getComponentsInChildren<eng::ui::Button>(true)) b->interactable = !disabled;
        if (auto* anim = play->sceneObject().getComponent<eng::Animator>()) anim->setEnabled(!disabled);
    }
    // A hero who cannot be played also takes the tutorial off the screen.
    if (disabled && lib && lib->HideTutorialEvent) lib->HideTutorialEvent->Raise();

    const Config* config = appData ? appData->config : nullptr;
    if (BottomMenu* panel = bottomDetails.get()) {
        const bool showPanel = hero && config && L >= config->tutorialConfig.LevelShowUpgrade;
        if (showPanel) panel->UpdateMenu(hero);
        panel->sceneObject().setActive(showPanel);
    }
    setArrow(leftButton.get(), currentIndex > 0);
    setArrow(rightButton.get(), currentIndex < n - 1);
    // Showing the waiting hero uses up the hint: -1 matches no tile, so it does not light again
    // for this hero.
    if (lib && lib->unlockedHeroToCheckOut && lib->unlockedHeroToCheckOut->Value == currentIndex) {
        lib->unlockedHeroToCheckOut->SetValue(-1);
        if (eng::SceneObject* hint = rightButtonTooltipNew.get()) hint->setActive(false);
    }
}

void VikingSlideshow::ChangeViking(int howMuch) {
    const int next = currentIndex + howMuch;
    if (next < 0 || next >= static_cast<int>(tilesArray.size())) return;
    currentIndex = next;
    PlaceVikings();
    // currentVikingData is not written here; listeners get the new index through the request.
    if (UILibrary* lib = UILibrary::instance.get(); lib && lib->OnCharacterChangeRequest)
        lib->OnCharacterChangeRequest->Raise(next);
    UpdateUpgradeDataTo(next);
}

void VikingSlideshow::UpdateUpgradeDataTo(int index) {
    BottomMenu* panel = bottomDetails.get();
    if (!panel || !appData || !appData->assets || index < 0 || index >= int(appData->assets->characters.size())) return;
    const Assets::Characters& hero = appData->assets->characters[size_t(index)];
    panel->UpdateMenu(&hero);
    panel->SetSourceData(hero.fullUpgrade);
}

}  // namespace rs
