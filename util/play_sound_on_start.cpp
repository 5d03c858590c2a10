/*
 * Asks the registered SoundManager for the effect; (0, 0) passes its view test.
 */
#include "util/play_sound_on_start.h"

#include "util/sound_manager.h"

namespace rs {

void PlaySoundOnStart::onStart() { SoundManager::PlaySound(m_soundType, {0, 0}); }

}  // namespace rs
