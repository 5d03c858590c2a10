#pragma once
// The slowing grip of a giant: an area beside the giant that slows the hero's
// steering while the hero stays in reach, and a tongue that stretches from
// the grip to the hero while it holds on. The giant's animator shows which
// side it grabs towards.
#include "enemies/hazards/hazard_links.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace rs {

class JotunnSlowdownScript : public eng::ComponentT<JotunnSlowdownScript> {
public:
    static constexpr float kHoldSeconds = 0.1f;  // slow-down per contact step, and the tongue's hold
    static constexpr float kTongueAngleOffset = -90;  // the tongue's sprite runs along its local -y
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kAttackLeftBool = "AttackLeft";
    static constexpr const char* kAttackRightBool = "AttackRight";

    eng::Ref<eng::Component> playerInput;  // the hero's steering (a SlowdownReceiver)
    eng::Ref<EnemyScript> enemyScript;
    eng::Ref<PlayerScript> player;
    eng::Ref<eng::SceneObject> tongue;
    eng::Ref<eng::SpriteRenderer> sr;  // the tongue's sliced sprite
    float originalHeight = 0;
    float tongueTime = 0;  // seconds the tongue still shows
    bool isLeft = false;
    bool isRight = false;
    // The giant's animator; the enemy's own when not set.
    eng::Ref<eng::Animator> animator;

    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Collider2D& other) override;
    void onTriggerStay(eng::Collider2D& other) override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void grip(eng::Collider2D& other);
    void hideTongue();
    void faceSide(bool left);
};

}  // namespace rs
