#pragma once
// What enemies reach of the run around them: the run controller, the hero,
// the ground's scroll speed, the camera, the base health and the tuning.
// Everything may be missing (tests, the menu): each answer has a neutral
// fallback, so an enemy works on its own.
#include "enemies/hero.h"

namespace eng {
class Camera;
class World;
}  // namespace eng

namespace rs {

class GameManager;
class NewEnemyManager;
class AvoidanceManager;

GameManager* runGame();
PlayerScript* runPlayer();
NewEnemyManager* runEnemyManager();
AvoidanceManager* runAvoidance();
// The scene camera of the run, else the world's main camera.
eng::Camera* runCamera(eng::World& world);

// Units per second the ground moves down; 0 without a map.
float mapScrollSpeed();
// The ground's share of its full speed, 0..1 (it stops when the hero dies); 1 without a map.
float mapScrollShare();
// The level's base health from the run controller; the default without one.
float currentBaseHealth();
// Remote tuning, neutral (1, 1, 0) until it is there.
float enemyLifePointsMul();
float enemySpeedMul();
int numberOfWavesAdd();

// Shakes the run camera, if it has a controller.
void shakeCamera(float time, float strength);

}  // namespace rs
