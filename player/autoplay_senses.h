#pragma once
// The autoplay bot's eyes: what a player sees on the field, as an
// AutoplayView. Enemy shots and live damage areas, enemies that hurt on
// touch, the lanes of telegraphed chargers, strikes still behind their
// warning signs, slowing grips; the enemies that count for the level and the
// chests on the ground; the pickups on the ground. Scratch lists are kept, so a look allocates
// nothing once they have grown.
#include <vector>

#include "player/autoplay_view.h"

namespace eng {
class Collider2D;
class World;
}  // namespace eng

namespace rs {

class DragInputReceiver;
class MapEntityManager;
class NewEnemyManager;
class PlayerScript;
class PowerUpManager;

struct AutoplayWorldLinks {
    PlayerScript* player = nullptr;
    DragInputReceiver* steering = nullptr;
    NewEnemyManager* enemies = nullptr;   // may be null
    PowerUpManager* powerUps = nullptr;   // may be null
    MapEntityManager* entities = nullptr; // may be null: its chests are worth shooting open
};

class AutoplaySenses {
public:
    // How far around the hero it looks: the whole view and a bit.
    static constexpr float kSightRadius = 14;
    // A warning sign alone marks a spot about this wide.
    static constexpr float kLoneWarningRadius = 0.8f;
    // A charger's lane runs this far ahead of it.
    static constexpr float kLaneLength = 30;

    void look(eng::World& world, const AutoplayWorldLinks& links, AutoplayView& out);

private:
    void addCollider(eng::Collider2D& c, float scroll, AutoplayView& out);
    void addStrikes(AutoplayView& out);
    std::vector<eng::Collider2D*> colliders_;
    std::vector<eng::Collider2D*> hidden_;
};

}  // namespace rs
