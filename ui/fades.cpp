/*
 * Builds both fades from one template that tweens the target's alpha from its current value.
 */
#include "ui/fades.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace rs {
namespace {

template <class T>
eng::Tween fade(T& target, float alpha, float seconds) {
    // The tween may outlast its target, so both callbacks go through a reference: a missing target
    // reads as 0 and is not written.
    eng::Ref<T> ref(&target);
    return eng::tween::floatTo(
               target.world().tweens(), target.sceneObject().id(), [ref] { return ref ? ref->alpha() : 0.0f; },
               [ref](float a) {
                   if (T* t = ref.get()) t->setAlpha(a);
               },
               alpha, seconds)
        .unscaled();
}

}  // namespace

eng::Tween fadeTo(eng::ui::CanvasGroup& group, float alpha, float seconds) { return fade(group, alpha, seconds); }
eng::Tween fadeTo(eng::ui::Graphic& graphic, float alpha, float seconds) { return fade(graphic, alpha, seconds); }

}  // namespace rs
