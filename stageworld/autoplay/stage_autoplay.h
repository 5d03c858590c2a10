#pragma once
// The stage world's bot: one finger on the touch input, kept down so the
// player shoots and the game runs at full speed. Each frame it weighs places
// the player could reach in the next moments against the shots and enemies
// it sees flying there, prefers the ones under an enemy to shoot (or over a
// pickup when the way is clear), and drags its finger that way at a human
// speed, lifting and pressing again elsewhere when the finger nears an edge.
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/services/json.h"
#include "engine/services/random.h"

namespace sw {

class AEnemy;
class Collectible;
class EnemyBullet;
class Player;
class SnakePart;
class SubObstacle;

class StageAutoplay : public eng::ComponentT<StageAutoplay> {
public:
    static constexpr int kPointer = 7;
    float maxSpeed = 9;        // world units per second the finger moves the player
    float lookAhead = 0.7f;    // seconds of flight weighed
    float playerRadius = 0.3f;

    void seed(uint64_t s) { m_random.seed(s, 0x5157); }
    eng::Json report() const;

    StageAutoplay() = default;
    StageAutoplay(const StageAutoplay& o) : ComponentT(o) {}

    void onUpdate() override;
    void onDisable() override;

    // The best place for `player` among the candidates, given what flies (for tests).
    eng::Vec2 choose(const Player& player);

private:
    struct Hazard {
        eng::Vec2 p, v;
        float r;
    };
    // Between runs and at a run's end: the panels, as a person would use them.
    bool menus();
    void tap(eng::Component* buttonLike);
    bool tapping();
    void sense();
    float danger(eng::Vec2 from, eng::Vec2 to) const;
    void press(eng::Vec2 screen);
    void release();

    std::vector<EnemyBullet*> m_shots;
    std::vector<AEnemy*> m_enemies;
    std::vector<Collectible*> m_pickups;
    std::vector<SubObstacle*> m_charges;
    std::vector<SnakePart*> m_parts;
    std::vector<Hazard> m_hazards;
    eng::Random m_random{1, 0x5157};
    bool m_down = false;
    eng::Vec2 m_finger;
    int m_presses = 0, m_regrips = 0, m_dodges = 0, m_pickupChases = 0;
    int m_taps = 0, m_purchases = 0, m_revives = 0, m_dragStarts = 0;
    int m_tapFrames = 0;  // a tap's finger stays down this many more frames
    eng::Vec2 m_tapAt;
    bool m_shopped = false;  // visited the heroes since the last run
    float m_menuWait = 0;
};

}  // namespace sw
