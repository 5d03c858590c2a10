/*
 * Puts one hero's figure and name on the popup and, once a video has been watched, asks for that
 * hero and restarts the game. lentHero picks the index both for the figure and for the request, so
 * the two agree as long as characterIndex and the table stay the same. Both buttons end in
 * CloseSelf, though the try-out one gets there only after a watched video.
 */
#include "ui/popup_tryout.h"

#include "core/int_variable.h"
#include "core/typed_events.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "progression/app_data.h"
#include "ui/custom_button.h"
#include "ui/ui_library.h"
#include "ui/ui_manager.h"

namespace rs {

void PopupTryout::remapReferences(const eng::CloneMap& map) {
    map.remap(content);
    map.remap(btn_tryout);
    map.remap(btn_cancel);
    map.remap(textName);
}

int PopupTryout::lentHero() const {
    const int count = appData && appData->assets ? static_cast<int>(appData->assets->characters.size()) : 0;
    // In a table of 6, index 2 gives 2, while -1 or 9 gives 5. An empty or absent table gives -1,
    // which onCreate treats as no hero.
    if (characterIndex >= 0 && characterIndex < count) return characterIndex;
    return count - 1;
}

void PopupTryout::onCreate() {
    const int hero = lentHero();
    if (hero >= 0) {
        const Assets::Characters& c = appData->assets->characters[size_t(hero)];
        eng::TemplateLibrary& lib = world().templates();
        eng::SceneObject* parent = content ? content.get() : &sceneObject();
        if (lib.has(c.shopSkinPrefab))
            if (eng::SceneObject* t = lib.get(c.shopSkinPrefab)) {
                eng::SceneObject& figure = world().instantiate(*t, &parent->transform());
                for (eng::SpriteRenderer* r : figure.getComponentsInChildren<eng::SpriteRenderer>(true)) {
                    r->setSortingLayer(kFigureLayer);
                    // Each part rises by the same amount, so the figure keeps its own layering:
                    // orders 1 and 4 become 301 and 304.
                    r->setSortingOrder(r->sortingOrder() + kFigureOrderRaise);
                }
            }
        if (eng::ui::Text* t = textName.get()) t->setText(c.vikingName);
    }
    eng::Ref<PopupTryout> self(this);
    if (CustomButton* b = btn_tryout.get())
        b->onClick.add([self] {
            if (PopupTryout* p = self.get()) p->TryUseChacater();
        });
    if (CustomButton* b = btn_cancel.get())
        b->onClick.add([self] {
            if (PopupTryout* p = self.get()) p->OnClose();
        });
}

void PopupTryout::TryUseChacater() {
    // Kept before the request below can change the selection, and static, so it outlasts this
    // popup.
    currentIndex = currentVikingData ? currentVikingData->Value : 0;
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->showRewardedVideo) return;
    eng::Ref<PopupTryout> self(this);
    ui->showRewardedVideo(UIManager::kTryoutVideo, [self](bool watched) {
        PopupTryout* p = self.get();
        UIManager* m = UIManager::instance.get();
        if (!watched || !p || !m) return;
        // The hero is requested before the restart, so the new run can start with it.
        if (UILibrary* lib = UILibrary::instance.get(); lib && lib->OnCharacterChangeRequest)
            lib->OnCharacterChangeRequest->Raise(p->lentHero());
        m->ReStartGame(false);
        p->CloseSelf();
    });
}

// The loss screen itself belongs to the end-of-run screens; they read this choice.
void PopupTryout::OnClose() {
    if (onDeclined) onDeclined();
    CloseSelf();
}

void PopupTryout::CloseSelf() { sceneObject().setActive(false); }

}  // namespace rs
