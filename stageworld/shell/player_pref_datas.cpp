/*
 * Copies settings between the preference store and a plain struct. load() starts from the struct's
 * defaults and replaces a field only with a usable stored value, while save() writes each field
 * and flushes.
 */
#include "stageworld/shell/player_pref_datas.h"

#include <cmath>

namespace sw {

using namespace pref_keys;

namespace {
// A stored value that is not a number in range keeps the default.
float unitOr(float v, float def) { return std::isfinite(v) && v >= 0 && v <= 1 ? v : def; }
}  // namespace

PlayerPrefDatas PlayerPrefDatas::load(const eng::Prefs& prefs) {
    PlayerPrefDatas d;
    if (prefs.has(kSoundActive)) d.soundActive = prefs.getInt(kSoundActive, 1) != 0;
    if (prefs.has(kSfxVolume)) d.sfxVolume = unitOr(prefs.getFloat(kSfxVolume, d.sfxVolume), d.sfxVolume);
    if (prefs.has(kMusicVolume)) d.musicVolume = unitOr(prefs.getFloat(kMusicVolume, d.musicVolume), d.musicVolume);
    if (prefs.has(kSensitivity)) {
        float s = prefs.getFloat(kSensitivity, d.sensitivity);
        // Zero, negative, infinite or NaN values leave the default of 2.2 in place.
        if (std::isfinite(s) && s > 0) d.sensitivity = s;
    }
    int lang = prefs.getInt(kLanguage, 0);
    // Only the exact French value selects French; a stored 7, say, becomes English, so the enum
    // never holds an unlisted value.
    d.language = lang == int(Language::French) ? Language::French : Language::English;
    return d;
}

void PlayerPrefDatas::save(eng::Prefs& prefs) const {
    prefs.setInt(kSoundActive, soundActive ? 1 : 0);
    prefs.setFloat(kSfxVolume, sfxVolume);
    prefs.setFloat(kMusicVolume, musicVolume);
    prefs.setFloat(kSensitivity, sensitivity);
    prefs.setInt(kLanguage, int(language));
    prefs.flush();
}

}  // namespace sw
