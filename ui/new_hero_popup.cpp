/*
 * Shows a hero's figure and name, and passes the player's answer to the UIManager. SetCharacter
 * fills the popup; AcceptHero and Hide both lead to the manager, whose acceptedNewHero flag keeps
 * Hide from settling the same hero again.
 */
#include "ui/new_hero_popup.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "ui/ui_manager.h"

namespace rs {

void NewHeroPopup::remapReferences(const eng::CloneMap& map) {
    PopupScript::remapReferences(map);
    map.remap(vikingSlot);
    map.remap(nameText);
    map.remap(vikingToSpawn);
}

void NewHeroPopup::SetCharacter(const Assets::Characters& character) {
    if (eng::SceneObject* old = vikingToSpawn.get()) {
        // Switched off first, so the old figure disappears at once whenever the destruction takes
        // effect.
        old->setActive(false);
        world().destroy(*old);
    }
    // Cleared so that a character without a prefab template leaves the slot empty rather than
    // pointing at the old figure.
    vikingToSpawn = eng::Ref<eng::SceneObject>();
    eng::SceneObject* slot = vikingSlot ? vikingSlot.get() : &sceneObject();
    eng::TemplateLibrary& lib = world().templates();
    if (lib.has(character.shopSkinPrefab))
        if (eng::SceneObject* t = lib.get(character.shopSkinPrefab))
            vikingToSpawn = &world().instantiate(*t, &slot->transform());
    if (eng::ui::Text* t = nameText.get()) t->setText(character.vikingName);
}

void NewHeroPopup::AcceptHero() {
    if (UIManager* ui = UIManager::instance.get()) ui->AcceptNewHero();
}

// Hidden without the button (the back key closes every popup): the hero is taken all the same.
void NewHeroPopup::Hide() {
    PopupScript::Hide();
    if (UIManager* ui = UIManager::instance.get(); ui && !ui->acceptedNewHero) {
        ui->unlockedNewHero = false;
        ui->acceptedNewHero = true;
    }
}

}  // namespace rs
