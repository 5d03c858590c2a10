#pragma once
// What reacts to the player's life changing: a hit, a recovery, crossing
// into low health and back, death. The camera shakes on hits; the play
// panel's health bar and the screen tint derive from the same base.
#include "engine/scene/component.h"

namespace sw {

class CameraShake;

class PlayerHealthFeedback : public eng::Component {
public:
    float lowHealthPercentage = 0.15f;

    // The handler of the player's life changes (also callable directly).
    void OnLifeChange(float life, float maxLife);
    float lastHealth() const { return m_lastHealth; }
    float lowHealthThreshold() const { return m_lowHealthThreashold; }

    void onCreate() override;
    void onDestroy() override;

protected:
    virtual void PlayTakeDamageFeedback(float) {}
    virtual void PlayRecoverLifeFeedback(float) {}
    virtual void PlayLowHealthFeedback(bool) {}
    virtual void PlayDeathFeedback() {}

private:
    float m_lastHealth = -1;
    float m_lowHealthThreashold = -1;
    bool m_low = false;
    uint32_t m_lifeId = 0;
};

class CameraPlayerHealthFeedback : public eng::ComponentT<CameraPlayerHealthFeedback, PlayerHealthFeedback> {
public:
    float m_hitShakeDuration = 0.2f;
    float m_minCameraShake = 0.05f;
    float m_maxCameraShake = 0.25f;
    float m_minDamageMultiplier = 0.1f;
    float m_maxDamageMultiplier = 0.5f;
    eng::Ref<CameraShake> m_cameraShaker;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    void PlayTakeDamageFeedback(float fraction) override;
    void PlayDeathFeedback() override;
};

}  // namespace sw
