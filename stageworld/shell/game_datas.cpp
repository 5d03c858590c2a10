/*
 * Keeps the player's progress and settings in memory and moves them to and from their two stores.
 * Progress goes through the save codec and a SaveStorage; settings go through the preference
 * store, and the sound ones also to the mixer. One dirty flag covers both, set by the setters and
 * cleared by a successful SaveDatas or by LoadSettings. A record that comes in from outside passes
 * through normalise, and the character and power-up methods rely on what it guarantees.
 */
#include "stageworld/shell/game_datas.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/services/log.h"
#include "engine/services/prefs.h"
#include "stageworld/shell/save_codec.h"

namespace sw {

GameDatas::GameDatas(std::unique_ptr<SaveStorage> storage, eng::Prefs* prefs, eng::AudioMixer* mixer)
    : m_storage(std::move(storage)), m_prefs(prefs), m_mixer(mixer) {
    // Without a storage the progress lives in memory, so m_storage is never null for the other
    // methods.
    if (!m_storage) m_storage = std::make_unique<MemorySaveStorage>();
    // Makes the default record usable before LoadDatas has run.
    normalise();
}

void GameDatas::LoadDatas() {
    SaveRead r = m_storage->read();
    // Reset first, so that each path except a good decode continues from a fresh record.
    m_savedDatas = SavedDatas{};
    if (r.status == SaveRead::Status::Ok) {
        save_codec::DecodeResult d = save_codec::decode(r.bytes);
        if (d.datas) {
            m_savedDatas = std::move(*d.datas);
        } else {
            // Done before anything can write a new save over the unreadable one; the result also
            // decides the wording of the log line. A storage that reports a read error is not
            // moved aside, since its content was never judged.
            bool kept = m_storage->moveAside();
            eng::Log::error("GameDatas - " + m_storage->describe() + " cannot be read (" + d.error + "); " +
                            (kept ? "kept as product.sav.bad" : "left in place") + ", starting from the defaults");
        }
    } else if (r.status == SaveRead::Status::Error) {
        eng::Log::error("GameDatas - " + r.error + "; starting from the defaults");
    }
    normalise();
}

// Restores the record's invariants after construction, loading or replacement. A save with 7
// power-up levels gains two zeros to reach 9; a longer list is left as it is.
void GameDatas::normalise() {
    // One level entry per power-up kind before anything reads them.
    if (m_savedDatas.powerUps.size() < size_t(kPowerUpKinds)) m_savedDatas.powerUps.resize(size_t(kPowerUpKinds), 0);
    // Character 0 is always owned, and the selection names an owned character.
    if (!m_savedDatas.unlockedCharacters.count(0)) m_savedDatas.unlockedCharacters[0] = CharacterData{};
    // Must follow the line above: falling back to 0 is only right once character 0 exists.
    if (!m_savedDatas.unlockedCharacters.count(m_savedDatas.selectedSkinId)) m_savedDatas.selectedSkinId = 0;
}

// The progress is written first. If that fails, the settings are not written either and the flag
// stays set, so a later call tries both again.
bool GameDatas::SaveDatas() {
    if (!m_dirty) return true;
    if (!m_storage->write(save_codec::encode(m_savedDatas))) return false;  // stays dirty: the next save retries
    ++m_saveWrites;
    if (m_prefs) m_playerPrefDatas.save(*m_prefs);
    m_dirty = false;
    return true;
}

// Clears the flag shared with the progress, so call it before making changes that have to be
// saved.
void GameDatas::LoadSettings() {
    m_playerPrefDatas = m_prefs ? PlayerPrefDatas::load(*m_prefs) : PlayerPrefDatas{};
    applySound();
    m_dirty = false;
}

void GameDatas::applySound() {
    if (!m_mixer) return;
    m_mixer->setFloat("Master", m_playerPrefDatas.soundActive ? 0.0f : eng::AudioMixer::kSilentDb);
    // Maps 0..1 linearly onto decibels: 1 gives 0 dB, 0.5 gives -40 dB and 0 gives -80 dB.
    m_mixer->setFloat("Music", m_playerPrefDatas.musicVolume * 80.0f - 80.0f);
    m_mixer->setFloat("Sfx", m_playerPrefDatas.sfxVolume * 80.0f - 80.0f);
}

void GameDatas::setSoundActive(bool on) {
    m_playerPrefDatas.soundActive = on;
    if (m_mixer) m_mixer->setFloat("Master", on ? 0.0f : eng::AudioMixer::kSilentDb);
    m_dirty = true;
}

void GameDatas::setMusicVolume(float v) {
    // The finite check is needed because clamp lets NaN through; NaN and infinities become full
    // volume.
    m_playerPrefDatas.musicVolume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    if (m_mixer) m_mixer->setFloat("Music", m_playerPrefDatas.musicVolume * 80.0f - 80.0f);
    m_dirty = true;
}

void GameDatas::setSfxVolume(float v) {
    m_playerPrefDatas.sfxVolume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
    if (m_mixer) m_mixer->setFloat("Sfx", m_playerPrefDatas.sfxVolume * 80.0f - 80.0f);
    m_dirty = true;
}

void GameDatas::setSensitivity(float v) {
    // Zero, negative and non-finite values are ignored and the previous sensitivity stays.
    if (std::isfinite(v) && v > 0) m_playerPrefDatas.sensitivity = v;
    m_dirty = true;
}

void GameDatas::setLanguage(Language l) {
    m_playerPrefDatas.language = l;
    m_dirty = true;
}

// The id is stored without an ownership check; for one that is not owned,
// GetSelectedCharacterDatas falls back to character 0.
void GameDatas::setSelectedSkinId(int id) {
    m_savedDatas.selectedSkinId = id;
    m_dirty = true;
}
void GameDatas::setLevel(int l) {
    m_savedDatas.level = l;
    m_dirty = true;
}
void GameDatas::setTutoDone(bool d) {
    m_savedDatas.tutoDone = d;
    m_dirty = true;
}
void GameDatas::setCoins(int c) {
    m_savedDatas.coins = c;
    m_dirty = true;
}
void GameDatas::setDiamonds(int d) {
    m_savedDatas.diamonds = d;
    m_dirty = true;
}
void GameDatas::setBestScore(int s) {
    m_savedDatas.bestScore = s;
    m_dirty = true;
}
void GameDatas::setLastApplicationLaunchTime(uint32_t t) {
    m_savedDatas.lastApplicationLaunchTime = t;
    m_dirty = true;
}
void GameDatas::setLastApplicationQuitTime(uint32_t t) {
    m_savedDatas.lastApplicationQuitTime = t;
    m_dirty = true;
}
void GameDatas::setFirstApplicationLaunchTime(uint32_t t) {
    m_savedDatas.firstApplicationLaunchTime = t;
    m_dirty = true;
}
void GameDatas::setConsecutiveDaysLaunches(uint32_t n) {
    m_savedDatas.consecutiveDaysLaunches = n;
    m_dirty = true;
}

int GameDatas::GetPowerUpLevel(int type) const {
    if (type < 0 || type >= int(m_savedDatas.powerUps.size())) return 0;
    return m_savedDatas.powerUps[size_t(type)];
}

// Kinds outside the table change nothing and leave the flag alone. No upper limit is applied here.
void GameDatas::IncreasePowerUpLevel(int type) {
    if (type < 0 || type >= int(m_savedDatas.powerUps.size())) return;
    ++m_savedDatas.powerUps[size_t(type)];
    m_dirty = true;
}

// Hands out a reference into the record, so a caller that changes it must call markDirty itself.
// The fallback lookup needs no check because normalise guarantees character 0.
CharacterData& GameDatas::GetSelectedCharacterDatas() {
    auto it = m_savedDatas.unlockedCharacters.find(m_savedDatas.selectedSkinId);
    if (it == m_savedDatas.unlockedCharacters.end()) it = m_savedDatas.unlockedCharacters.find(0);
    return it->second;
}

const CharacterData& GameDatas::GetSelectedCharacterDatas() const {
    return const_cast<GameDatas*>(this)->GetSelectedCharacterDatas();
}

CharacterData* GameDatas::characterDatas(int id) {
    auto it = m_savedDatas.unlockedCharacters.find(id);
    return it == m_savedDatas.unlockedCharacters.end() ? nullptr : &it->second;
}

// An already owned character keeps its record, so unlocking twice does not reset its levels.
void GameDatas::UnlockSkin(int id) {
    if (!m_savedDatas.unlockedCharacters.count(id)) m_savedDatas.unlockedCharacters[id] = CharacterData{};
    m_dirty = true;
}

void GameDatas::replaceSaved(const SavedDatas& d) {
    m_savedDatas = d;
    normalise();
    m_dirty = true;
}

}  // namespace sw
