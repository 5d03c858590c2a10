#pragma once
// One of the Kraken's tentacles, beside its own enemy component. A standing
// tentacle fades in as a ripple, rises ("out") for a while and sinks again;
// a moving one rises and then crawls down the screen with the enemy's common
// movement. Its hitbox is live only while it is out.
// A tentacle reaches up from the deep where the Kraken holds its place, so
// it does not ride the ground: it stays where it rose until it crawls (a
// ripple in the lower field used to scroll away before it rose, and the
// wall came down as one solid line).
#include <functional>

#include "engine/core/signal.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace rs {

class EnemyScript;

class TentacleScript : public eng::ComponentT<TentacleScript> {
public:
    static constexpr float kDefaultTimeBeforeOut = 2;
    static constexpr float kDefaultTimeIdleOut = 2;
    static constexpr float kDefaultTimeBeforeGoingOut = 2;
    static constexpr float kDefaultTimeBeforeMove = 4;
    static constexpr int kDefaultMoveSpeed = 3;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kGrowFrom = 2;           // scale when it appears
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kSinkSeconds = 0.5f;     // after "out" goes false
    static constexpr float kCrawlSeconds = 5;       // a moving one lives this long after it starts to move
    static constexpr float kRemovalFadeSeconds = 0.2f;

    eng::Ref<eng::Animator> animator;
    bool useMoveSequence = false;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    float timeBeforeOut = kDefaultTimeBeforeOut;
    float timeIdleOut = kDefaultTimeIdleOut;
    float timeBeforeGoingOut = kDefaultTimeBeforeGoingOut;
    float timeBeforeMove = kDefaultTimeBeforeMove;
    int moveSpeed = kDefaultMoveSpeed;
    eng::Ref<EnemyScript> enemyScript;
    eng::Ref<eng::SceneObject> hitbox;  // active while the tentacle is out
    eng::Signal<TentacleScript&> onDestroy;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

    // Fades out and goes (the Kraken died).
    void Remove();

private:
    eng::Task standingLife();
    eng::Task movingLife();
    eng::Task removal();
    void setOut(bool out);
    eng::Tween fade(float alpha, float seconds);
    void finish();

    bool removing_ = false;
    eng::RoutineHandle life_;
};

}  // namespace rs
