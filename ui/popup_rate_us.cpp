/*
 * Lights a row of stars up to an index and bounces the star at that index. Init opens with a
 * five-star row fully lit; a later SetStars call restarts the animation of the whole row and keeps
 * the number in starsLit.
 */
#include "ui/popup_rate_us.h"

#include "engine/anim/animator.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "ui/fades.h"

namespace rs {

void PopupRateUs::Init() {
    PopupScript::Init();
    if (eng::Animator* submit = btn_submit_animator.get()) submit->setInt("LevelStatus", 1);
    SetStars(kAllStars);
}

// Stars 0 to howMany are lit; the tapped one bounces (SetStars(5) lights all five, none bounces).
void PopupRateUs::SetStars(int howMany) {
    starsLit = howMany;
    for (size_t i = 0; i < stars.size(); ++i) {
        eng::ui::Image* star = stars[i].get();
        if (!star) continue;
        eng::SceneObject& o = star->sceneObject();
        // An earlier fade or bounce would otherwise keep writing to this star beside the new one.
        world().tweens().killTweensOf(o.id());
        const int index = static_cast<int>(i);
        // SetStars(2) takes stars 0, 1 and 2 to full alpha and stars 3 and 4 to 0.5; only star 2
        // goes on to the bounce.
        fadeTo(*star, index <= howMany ? 1.0f : kDimAlpha, kStarSeconds).unscaled();
        if (index != howMany) continue;
        eng::Transform& t = o.transform();
        eng::tween::sequence(world().tweens())
            .target(o.id())
            .unscaled()
            .append(eng::tween::scaleTo(t, 0.8f, kStarSeconds))
            .append(eng::tween::scaleTo(t, 0.55f, 0.2f).ease(eng::Ease::InCubic))
            .append(eng::tween::scaleTo(t, 0.6f, 0.1f).ease(eng::Ease::OutCubic));
    }
}

void PopupRateUs::remapReferences(const eng::CloneMap& map) {
    PopupScript::remapReferences(map);
    for (auto& s : stars) map.remap(s);
    map.remap(btn_submit_animator);
}

}  // namespace rs
