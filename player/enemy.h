#pragma once
// The enemies as the hero's shots and contacts see them: alive or dead,
// damageable, TakeDamage and SlowEnemy, and what a touch does.
#include "enemies/enemy_script.h"
