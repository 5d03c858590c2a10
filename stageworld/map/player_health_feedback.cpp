/*
 * Sorts the player's life reports into hit, recovery, low-health and death hooks, which subclasses
 * override. OnLifeChange compares each report with the previous one, so the stored life must be
 * updated last. The camera subclass answers a hit with a shake sized by the share of life lost,
 * and stops it on death.
 */
#include "stageworld/map/player_health_feedback.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "stageworld/map/player_camera.h"
#include "stageworld/player/player.h"

namespace sw {

void PlayerHealthFeedback::onCreate() {
    m_lifeId = Player::onLifeChange().add([self = eng::Ref<PlayerHealthFeedback>(this)](float life, float max) {
        if (self) self->OnLifeChange(life, max);
    });
}

void PlayerHealthFeedback::onDestroy() {
    if (m_lifeId) Player::onLifeChange().remove(m_lifeId);
}

void PlayerHealthFeedback::OnLifeChange(float life, float max) {
    if (life <= 0) {
        // Only the step from positive life to zero counts, so repeated zero reports play death
        // once.
        if (m_lastHealth > 0) PlayDeathFeedback();
    } else {
        // Before the first report the stored life is -1; using the new value gives a delta of 0
        // and no reaction.
        const float last = m_lastHealth < 0 ? life : m_lastHealth;
        const float delta = life - last;
        if (max > 0 && delta < 0) PlayTakeDamageFeedback(delta / max);
        else if (max > 0 && delta > 0) PlayRecoverLifeFeedback(delta / max);
        // Set from the first living report and then kept: a maximum of 100 gives 15, even if the
        // maximum later grows.
        if (m_lowHealthThreashold < 0) m_lowHealthThreashold = lowHealthPercentage * max;
        const bool low = life <= m_lowHealthThreashold;
        if (low && !m_low) PlayLowHealthFeedback(true);
        else if (!low && m_low) PlayLowHealthFeedback(false);
        m_low = low;
    }
    m_lastHealth = std::max(life, -1.0f);
}

void CameraPlayerHealthFeedback::remapReferences(const eng::CloneMap& map) { map.remap(m_cameraShaker); }

void CameraPlayerHealthFeedback::PlayTakeDamageFeedback(float fraction) {
    CameraShake* s = m_cameraShaker.get();
    if (!s) return;
    // A hit's fraction is negative; its size is what shakes.
    const float k = eng::mathf::clamp(std::fabs(fraction), m_minDamageMultiplier, m_maxDamageMultiplier);
    // Losing 20 of 100 gives k = 0.2 and a strength of 0.05 + 0.2 * 0.2 = 0.09.
    s->LaunchCameraShake(m_hitShakeDuration, eng::mathf::lerp(m_minCameraShake, m_maxCameraShake, k), 1);
}

void CameraPlayerHealthFeedback::PlayDeathFeedback() {
    if (CameraShake* s = m_cameraShaker.get()) s->StopCameraShake();
}

}  // namespace sw
