#pragma once
// The play panel's health bar (its colour by the health state the life is
// in) and the full-screen tint that flashes on hits and recoveries.
#include <vector>

#include "engine/math/vec.h"
#include "stageworld/map/player_health_feedback.h"

namespace eng {
class Animator;
}
namespace eng::ui {
class Image;
}

namespace sw {

class UIPlayerHealth : public eng::ComponentT<UIPlayerHealth, PlayerHealthFeedback> {
public:
    struct HealthState {
        eng::Color color;
        float healthPercentage = 100;
    };
    eng::Ref<eng::ui::Image> m_fillImage;
    std::vector<HealthState> m_states;  // by falling percentage: 100, 60, 30
    eng::Ref<eng::Animator> m_animator;

    // The state colour for a life of `percent` per cent.
    eng::Color colorFor(float percent) const;
    void OnLife(float life, float max);

    void onCreate() override;
    void onStart() override;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    void PlayTakeDamageFeedback(float) override;
    void PlayRecoverLifeFeedback(float) override;
    void PlayLowHealthFeedback(bool low) override;

private:
    uint32_t m_barId = 0;
};

class UIFeedbackScreen : public eng::ComponentT<UIFeedbackScreen, PlayerHealthFeedback> {
public:
    eng::Color m_hitColor = eng::Color::white();
    eng::Color m_lowHelathColor = eng::Color::white();
    eng::Color m_deathColor = eng::Color::white();
    eng::Color m_recoverColor = eng::Color::white();
    eng::Ref<eng::Animator> m_animator;
    eng::Ref<eng::ui::Image> m_sprite;
    float fadeSpeed = 3;  // alpha per real second back to clear

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

protected:
    void PlayTakeDamageFeedback(float fraction) override;
    void PlayRecoverLifeFeedback(float) override;
    void PlayLowHealthFeedback(bool low) override;
};

}  // namespace sw
