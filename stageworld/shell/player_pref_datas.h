#pragma once
// The stage world's settings, kept in the preference store under fixed keys.
#include "engine/services/prefs.h"

namespace sw {

enum class Language { English = 0, French = 1 };

namespace pref_keys {
inline constexpr const char* kSoundActive = "muM46mbgv4674mblh353";
inline constexpr const char* kSfxVolume = "35ljnmh3546754jkbj078jh";
inline constexpr const char* kMusicVolume = "387649jvukg3563jv2gvhjkh";
inline constexpr const char* kSensitivity = "Sensitivity";
inline constexpr const char* kLanguage = "lhzgr8762lkhgL254386hkkdf";
}  // namespace pref_keys

struct PlayerPrefDatas {
    bool soundActive = true;
    float sfxVolume = 1;    // 0..1
    float musicVolume = 1;  // 0..1
    float sensitivity = 2.2f;
    Language language = Language::English;

    // The defaults, with each field whose key exists replaced.
    static PlayerPrefDatas load(const eng::Prefs& prefs);
    // All five keys, flushed at once.
    void save(eng::Prefs& prefs) const;
    bool operator==(const PlayerPrefDatas&) const = default;
};

}  // namespace sw
