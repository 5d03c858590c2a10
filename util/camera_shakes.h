#pragma once
// The camera shakes of a run, as requests to the camera controller: time in
// seconds, strength in world units, vibrato (direction changes per second).
// All use randomness 90 and fade out.
namespace rs {

struct ShakeParams {
    float time = 0;
    float strength = 0;
    int vibrato = 10;
};

namespace shakes {
inline constexpr ShakeParams kEnemyDeath{0.1f, 0.075f};  // an enemy dies while the hero is alive
inline constexpr ShakeParams kBossDeath{0.1f, 0.1f};     // a boss dies while the hero is alive
inline constexpr ShakeParams kHeroDeath{0.15f, 0.3f, 40};
// Rock strike impact; stone giant's aimed fan; goat's ice cube; drunk dude's
// meteor; club troll's rock throw; bouboule's impacts.
inline constexpr ShakeParams kImpact{0.1f, 0.2f};
inline constexpr ShakeParams kHeavyAttack{0.2f, 0.3f};  // troll's attack; stone giant's great fan
}  // namespace shakes

}  // namespace rs
