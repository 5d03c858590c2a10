/*
 * Drives one timer row from the power-up it shows. Init fills the row and marks it alive, then
 * onUpdate copies the power-up's progress into the fill each frame. When progress reaches zero the
 * row is marked dead and a tween runs out the closing time, after which OnRemove is raised and the
 * object destroyed. Until then Init can bring the same row back.
 */
#include "player/powerups/powerup_script.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/powerups/power_up_data.h"

namespace rs {
namespace {

constexpr const char* kLevelStatus = "LevelStatus";
constexpr int kShown = 1;
constexpr int kHidden = 0;

}  // namespace

// Both conditions must hold: "Big Hammer" has ten characters and a space, so it counts; a
// nine-letter single word does not, since it has no place to break.
bool PowerupScript::IsTwoLineName(const std::string& name) {
    return name.size() > kOneLineNameLength && name.find(' ') != std::string::npos;
}

void PowerupScript::remapReferences(const eng::CloneMap& map) {
    map.remap(fill);
    map.remap(icon);
    map.remap(animator);
    map.remap(nameText);
    map.remap(secondTextBackground);
}

void PowerupScript::setLevelStatus(int status) {
    if (eng::Animator* a = animator.get()) a->setInt(kLevelStatus, status);
}

void PowerupScript::Init(PowerUpData* data) {
    // The tween on the fill ends by removing the row, so it has to be stopped before the row is
    // used again.
    eng::ui::Image* f = fill.get();
    // A row playing out stops doing so.
    if (f) world().tweens().killTweensOf(f->id());
    if (data) {
        if (eng::ui::Image* i = icon.get()) i->setSprite(data->iconSprite);
        if (eng::ui::Text* t = nameText.get()) t->setText(data->displayName);
        if (eng::SceneObject* back = secondTextBackground.get()) back->setActive(IsTwoLineName(data->displayName));
    }
    if (f) f->setFillAmount(1);
    SO = data;
    setLevelStatus(kShown);
    dead = false;
}

void PowerupScript::onUpdate() {
    if (dead || !SO) return;
    const float progress = SO->Progress();
    eng::ui::Image* f = fill.get();
    if (f) f->setFillAmount(progress);
    if (progress > 0) return;
    // Set at once, so later frames return early and do not start the closing again.
    dead = true;
    setLevelStatus(kHidden);
    eng::Ref<PowerupScript> self(this);
    auto removeRow = [self] {
        if (PowerupScript* row = self.get()) {
            // Listeners are told before the destroy call, while the row can still be compared with
            // their own entries.
            row->OnRemove(*row);
            row->world().destroy(row->sceneObject());
        }
    };
    // The wait is a tween on the fill image, so a row without one goes immediately.
    if (!f) {
        removeRow();
        return;
    }
    // The fill was just set from a progress of zero or less, so this tween mainly serves as the
    // delay before removal.
    eng::Ref<eng::ui::Image> fillRef(f);
    eng::tween::floatTo(
        world().tweens(), f->id(), [fillRef] { return fillRef ? fillRef->fillAmount() : 0.0f; },
        [fillRef](float v) {
            if (eng::ui::Image* img = fillRef.get()) img->setFillAmount(v);
        },
        0, kPlayOutSeconds)
        .onComplete(removeRow);
}

}  // namespace rs
