/*
 * Shows the player's health in two ways: a bar whose fill and colour follow the life, and a
 * screen-wide tint that flashes on a hit, a recovery or low health and then fades. The bar adds
 * its own handler for life changes, while the Play methods answer the feedback events. Both run on
 * unscaled time, so they finish even when the game is frozen.
 */
#include "stageworld/ui/health_displays.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"
#include "stageworld/player/player.h"

namespace sw {

void UIPlayerHealth::remapReferences(const eng::CloneMap& map) {
    map.remap(m_fillImage);
    map.remap(m_animator);
}

// Searches from the last state to the second and takes the first whose threshold lies above the
// percentage, so states must be listed from high to low. With 100, 50 and 25, a life of 40 fails
// 25, passes 50 and gets the second colour; 60 falls through to the front one.
eng::Color UIPlayerHealth::colorFor(float percent) const {
    if (m_states.empty()) return eng::Color::white();
    for (size_t i = m_states.size() - 1; i >= 1; --i)
        if (m_states[i].healthPercentage > percent) return m_states[i].color;
    return m_states.front().color;
}

void UIPlayerHealth::onCreate() {
    PlayerHealthFeedback::onCreate();
    // After the common feedback, which subscribed first.
    m_barId = Player::onLifeChange().add([self = eng::Ref<UIPlayerHealth>(this)](float life, float max) {
        if (self) self->OnLife(life, max);
    });
}

void UIPlayerHealth::onStart() {
    if (eng::ui::Image* f = m_fillImage.get(); f && !m_states.empty()) f->setColor(m_states.front().color);
}

void UIPlayerHealth::OnLife(float life, float max) {
    eng::ui::Image* f = m_fillImage.get();
    if (!f) return;
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const float fill = max > 0 ? eng::mathf::clamp01(life / max) : 0;
    eng::tween::floatTo(world().tweens(), f->id(), [f] { return f->fillAmount(); }, [f](float v) { f->setFillAmount(v); },
                        fill, 0.2f)
        .unscaled();
    f->setColor(colorFor(fill * 100));
}

void UIPlayerHealth::PlayTakeDamageFeedback(float) {
    if (eng::Animator* a = m_animator.get()) a->setTrigger("Hit");
}
void UIPlayerHealth::PlayRecoverLifeFeedback(float) {
    if (eng::Animator* a = m_animator.get()) a->setTrigger("Recover");
}
void UIPlayerHealth::PlayLowHealthFeedback(bool low) {
    if (eng::Animator* a = m_animator.get()) a->setBool("Low", low);
}

void UIFeedbackScreen::remapReferences(const eng::CloneMap& map) {
    map.remap(m_animator);
    map.remap(m_sprite);
}

void UIFeedbackScreen::onEnable() {
    if (eng::ui::Image* s = m_sprite.get()) s->setColor(eng::Color::clear());
}
// Clears the tint on closing as well, so none is left over.
void UIFeedbackScreen::onDisable() { onEnable(); }

void UIFeedbackScreen::onUpdate() {
    eng::ui::Image* s = m_sprite.get();
    if (!s || s->alpha() <= 0) return;
    s->setAlpha(std::max(0.0f, s->alpha() - fadeSpeed * world().time().unscaledDeltaTime));
}

void UIFeedbackScreen::PlayTakeDamageFeedback(float fraction) {
    if (eng::ui::Image* s = m_sprite.get()) {
        // The sign of the fraction does not matter. Losing a quarter gives inner = 0.3 and an
        // alpha of 0.315.
        const float inner = eng::mathf::lerp(0.1f, 0.5f, 2 * std::fabs(fraction));
        s->setColor(m_hitColor.withAlpha(eng::mathf::lerp(0.15f, 0.7f, inner)));
    }
    if (eng::Animator* a = m_animator.get()) a->setTrigger("Hit");
}

void UIFeedbackScreen::PlayRecoverLifeFeedback(float) {
    if (eng::ui::Image* s = m_sprite.get()) s->setColor(m_recoverColor);
    if (eng::Animator* a = m_animator.get()) a->setTrigger("Recover");
}

void UIFeedbackScreen::PlayLowHealthFeedback(bool low) {
    // Leaving low health sets no colour; the tint fades by itself in onUpdate.
    if (low)
        if (eng::ui::Image* s = m_sprite.get()) s->setColor(m_lowHelathColor);
    if (eng::Animator* a = m_animator.get()) a->setBool("Low", low);
}

}  // namespace sw
