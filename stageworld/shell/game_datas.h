#pragma once
// The player's data of the stage world: settings in the preference store,
// progress in "product.sav". Every setter marks the data dirty; SaveDatas
// writes both stores only when something changed.
#include <memory>
#include <string>

#include "stageworld/shell/player_pref_datas.h"
#include "stageworld/shell/save_storage.h"
#include "stageworld/shell/saved_datas.h"

namespace eng {
class AudioMixer;
class Prefs;
}  // namespace eng

namespace sw {

inline constexpr int kPowerUpKinds = 9;  // PowerUp.Type

class GameDatas {
public:
    GameDatas(std::unique_ptr<SaveStorage> storage, eng::Prefs* prefs, eng::AudioMixer* mixer);

    // Reads "product.sav": missing gives a fresh record; one that cannot be
    // read is logged once, kept aside as "product.sav.bad" and replaced by a
    // fresh record.
    void LoadDatas();
    // Writes the save and the settings when dirty; true when nothing is left to write.
    bool SaveDatas();
    // Reads the settings and applies the sound ones; leaves the data clean.
    void LoadSettings();

    const SavedDatas& saved() const { return m_savedDatas; }
    const PlayerPrefDatas& settings() const { return m_playerPrefDatas; }
    bool dirty() const { return m_dirty; }
    SaveStorage& storage() { return *m_storage; }
    eng::AudioMixer* mixer() const { return m_mixer; }
    int saveWrites() const { return m_saveWrites; }

    // Settings, applied at once.
    bool soundActive() const { return m_playerPrefDatas.soundActive; }
    void setSoundActive(bool on);
    float musicVolume() const { return m_playerPrefDatas.musicVolume; }
    void setMusicVolume(float v);
    float sfxVolume() const { return m_playerPrefDatas.sfxVolume; }
    void setSfxVolume(float v);
    float sensitivity() const { return m_playerPrefDatas.sensitivity; }
    void setSensitivity(float v);
    Language language() const { return m_playerPrefDatas.language; }
    void setLanguage(Language l);

    // Progress.
    int selectedSkinId() const { return m_savedDatas.selectedSkinId; }
    void setSelectedSkinId(int id);
    int level() const { return m_savedDatas.level; }
    void setLevel(int l);
    bool tutoDone() const { return m_savedDatas.tutoDone; }
    void setTutoDone(bool d);
    int coins() const { return m_savedDatas.coins; }
    void setCoins(int c);
    int diamonds() const { return m_savedDatas.diamonds; }
    void setDiamonds(int d);
    int bestScore() const { return m_savedDatas.bestScore; }
    void setBestScore(int s);
    uint32_t lastApplicationLaunchTime() const { return m_savedDatas.lastApplicationLaunchTime; }
    void setLastApplicationLaunchTime(uint32_t t);
    uint32_t lastApplicationQuitTime() const { return m_savedDatas.lastApplicationQuitTime; }
    void setLastApplicationQuitTime(uint32_t t);
    uint32_t firstApplicationLaunchTime() const { return m_savedDatas.firstApplicationLaunchTime; }
    void setFirstApplicationLaunchTime(uint32_t t);
    uint32_t consecutiveDaysLaunches() const { return m_savedDatas.consecutiveDaysLaunches; }
    void setConsecutiveDaysLaunches(uint32_t n);

    int GetPowerUpLevel(int type) const;  // 0 for a kind outside the table
    void IncreasePowerUpLevel(int type);
    // The selected character's record (the map always holds character 0).
    CharacterData& GetSelectedCharacterDatas();
    const CharacterData& GetSelectedCharacterDatas() const;
    CharacterData* characterDatas(int id);
    int unlockedSkinCount() const { return int(m_savedDatas.unlockedCharacters.size()); }
    bool IsSkinUnlocked(int id) const { return m_savedDatas.unlockedCharacters.count(id) > 0; }
    void UnlockSkin(int id);
    // A change made through a reference (a character's levels): marks dirty.
    void markDirty() { m_dirty = true; }

    // Replaces the record (tests, tools); marks dirty.
    void replaceSaved(const SavedDatas& d);

private:
    void applySound();
    void normalise();

    std::unique_ptr<SaveStorage> m_storage;
    eng::Prefs* m_prefs;
    eng::AudioMixer* m_mixer;
    SavedDatas m_savedDatas;
    PlayerPrefDatas m_playerPrefDatas;
    bool m_dirty = false;
    int m_saveWrites = 0;
};

}  // namespace sw
