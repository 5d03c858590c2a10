/*
 * Registers the component as the Instance that PlaySound appends to.
 */
#include "core/standins/sound_manager.h"

#include "engine/scene/singleton.h"

namespace rs::standin {

void SoundManager::onCreate() { eng::claimSingleton(Instance, *this); }

}  // namespace rs::standin
