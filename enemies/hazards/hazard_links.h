#pragma once
// What hazards reach of the game around them: the hero and its steering, the
// enemy a hazard belongs to, the run's revive notice, the camera shake and
// the sound effects. Every piece may be missing (tests, the menu); a hazard
// then skips what needed it.
#include "player/player_script.h"
#include "util/sound_manager.h"
#include "enemies/enemy_script.h"
#include "engine/core/signal.h"

namespace eng {
class Animator;
class Collider2D;
class Component;
class SceneObject;
class World;
}  // namespace eng

namespace rs {

// The hero's steering as the slowing grip uses it: SlowdownTime(time) keeps
// the larger of the remaining and the given slow-down time.
class SlowdownReceiver {
public:
    virtual void SlowdownTime(float time) = 0;

protected:
    ~SlowdownReceiver() = default;
};

namespace hazard {

// The run's hero, else the first hero of the world.
PlayerScript* findHero(eng::World& world);
// The hero a collider belongs to (its own object, a parent, or its body's), or null.
PlayerScript* heroOf(const eng::Collider2D& collider);
// The steering component on the hero's object, or null.
eng::Component* steeringOf(const PlayerScript& hero);
void slowDown(eng::Component& steering, float seconds);
// The enemy on the object or its nearest parent.
EnemyScript* enemyInParents(const eng::SceneObject& object);
eng::Animator* animatorOf(const EnemyScript& enemy);
// Raised by the run controller when the hero is revived; null outside a run.
eng::Signal<>* reviveNotice();

void shakeCamera(eng::World& world, float time, float strength);
void playSound(SFXType sound);

}  // namespace hazard
}  // namespace rs
