/*
 * Hands each setting to claimSingleton on creation, with the static instance reference.
 */
#include "sdk/tuning/game_setting.h"

#include "engine/scene/singleton.h"

namespace rs {

void GameSetting::onCreate() { eng::claimSingleton(instance, *this); }

}  // namespace rs
