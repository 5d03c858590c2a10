/*
 * Builds one hero's tile: Init swaps in the hero's shop figure, then works out which of two locks
 * applies from the player's level and the app data. The result drives the figure's mask, the two
 * badges and silhouetted().
 */
#include "ui/viking_tile.h"

#include "core/int_variable.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "progression/app_data.h"
#include "util/sprite_renderer_extended.h"

namespace rs {

void VikingTile::remapReferences(const eng::CloneMap& map) {
    map.remap(figureParent);
    map.remap(lockedBadge);
    map.remap(videoBadge);
    map.remap(figure_);
}

void VikingTile::Init(const Assets::Characters& character) {
    // Only the address is kept, so the character record must outlive its use through character().
    character_ = &character;
    if (eng::SceneObject* old = figure_.get()) {
        // Gone from view now; the object itself goes at the end of the frame.
        old->setActive(false);
        world().destroy(*old);
    }
    // Emptied before the lookup, so a missing prefab leaves figure() null instead of pointing at
    // the outgoing figure.
    figure_ = eng::Ref<eng::SceneObject>();
    eng::SceneObject* parent = figureParent ? figureParent.get() : &sceneObject();
    eng::TemplateLibrary& lib = world().templates();
    if (lib.has(character.shopSkinPrefab)) {
        if (eng::SceneObject* t = lib.get(character.shopSkinPrefab)) figure_ = &world().instantiate(*t, &parent->transform());
    } else {
        eng::Log::error("Hero carousel: no shop figure '" + character.shopSkinPrefab + "'");
    }

    // Without app data or a current level the tile counts as level 1.
    const int level = appData && appData->data && appData->data->currentLevel ? appData->data->currentLevel->Value : 1;
    // The comparison is inclusive: with an unlock level of 5, level 5 still shows the silhouette
    // and level 6 does not.
    const bool levelLocked = !character.unlockedFromStart() && level <= character.unlockLevel();
    // The level lock wins, so the two badges never show together.
    const bool videoLocked = !levelLocked && appData && !appData->IsCharacterUnlocked(level, character);
    silhouetted_ = levelLocked;
    if (eng::SceneObject* fig = figure_.get())
        for (SpriteRendererExtended* look : fig->getComponentsInChildren<SpriteRendererExtended>(true)) {
            look->setMaskColor({kSilhouetteShade, kSilhouetteShade, kSilhouetteShade * 1.4f, 1});
            look->setFusionMode(eng::FusionMode::BInA);
            look->setMask(levelLocked ? &eng::SpriteLibrary::shared().white() : nullptr);
        }
    if (eng::SceneObject* badge = lockedBadge.get()) badge->setActive(levelLocked);
    if (eng::SceneObject* badge = videoBadge.get()) badge->setActive(videoLocked);
}

}  // namespace rs
