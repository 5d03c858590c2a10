#pragma once
// The heal line of the healer enemy: a sliced sprite under the healer that
// reaches from it to the enemy it heals, grows from half to full reach in a
// second, and fades out when the heal is over, the target is gone, the healer
// leaves or dies, or the hero is revived.
#include "enemies/hazards/hazard_links.h"
#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace eng {
class SpriteRenderer;
}

namespace rs {

class LineConnectionScript : public eng::ComponentT<LineConnectionScript> {
public:
    static constexpr float kShowSeconds = 1;
    static constexpr float kStartScale = 0.5f;
    static constexpr float kGrowthPerSecond = 0.5f;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kMaxHeight = 10;  // a line this long is hidden
    static constexpr float kAngleOffset = -90;  // the sprite runs along its local -y

    eng::Ref<EnemyScript> enemyScript;  // the healer; found among the parents when not set
    eng::Ref<eng::SceneObject> target;
    eng::Ref<eng::SpriteRenderer> sr;  // sliced; own sprite when not set
    float originalHeight = 0;
    float showTime = 0;
    float scale = 1;
    bool active = false;

    void ShowLine(eng::SceneObject& newTarget);
    void KillLine();

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void stopTweens();
    void fadeTo(float alpha);
    void setAlpha(float alpha);

    eng::Tween fade_;
    eng::Vec2 originalSize_;  // restored when shown, after a too-long line zeroed it
    eng::Signal<>* revive_ = nullptr;
    eng::Signal<>::Id reviveId_ = 0;
};

}  // namespace rs
