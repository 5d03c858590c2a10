/*
 * Turns an effect identifier into one voice of the audio system. A request passes the view test
 * and the range check, is counted, then gets its clip, volume, pitch and group. Names must be in
 * clipNames before bindClips runs, as it turns them into the clips that Play looks up; while a
 * slot is null, its requests are counted but silent.
 */
#include "util/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/render/camera.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"

namespace rs {

void SoundManager::onCreate() { eng::claimSingleton(Instance, *this); }

void SoundManager::remapReferences(const eng::CloneMap& map) {
    map.remap(m_soundPrefab);
    map.remap(camera);
}

void SoundManager::PlaySound(SFXType sfxType, eng::Vec2 cameraBoundsPos) {
    if (SoundManager* s = Instance.get()) s->Play(sfxType, cameraBoundsPos);
}

bool SoundManager::heard(eng::Vec2 position) const {
    // An object standing exactly at the world origin also counts as having no position, so it is
    // heard wherever the camera is.
    if (position.sqrMagnitude() < kNoPositionSqr) return true;
    eng::Camera* cam = camera.get();
    if (!cam) cam = eng::Camera::main(world());
    if (!cam) return true;
    const float y = cam->transform().position().y;
    const float half = cam->orthographicSize();
    // Only height is tested, ends included: a camera at y 2 with a half height of 5 hears from -3
    // to 7, at any x.
    return position.y >= y - half && position.y <= y + half;
}

void SoundManager::Play(SFXType sfxType, eng::Vec2 cameraBoundsPos) {
    if (!heard(cameraBoundsPos)) return;
    const int index = static_cast<int>(sfxType);
    // The index goes straight into requests below, so it must be checked first.
    if (sfxType == SFXType::None || index < 0 || index >= kSFXTypeCount) return;
    ++requests[static_cast<size_t>(index)];
    lastRequest = sfxType;

    eng::ClipPtr clip = clipOf(sfxType);
    eng::AudioSystem* audio = eng::AudioSystem::of(world());
    if (!clip || !audio) return;
    float factor = 1;
    if (auto it = volumeOverrides.find(sfxType); it != volumeOverrides.end()) factor = it->second;
    const eng::AudioSource* source = m_soundPrefab.get();
    eng::VoiceParams voice;
    // The override multiplies the base volume: a source at 0.5 plays ShootPistol at 0.5 * 0.1 =
    // 0.05.
    voice.volume = (source ? source->volume() : 1.0f) * factor;
    // Drawn after the clip and audio checks, so a request that ends there takes no number from the
    // visual generator.
    voice.pitch = world().random().visual.range(kMinPitch, kMaxPitch);
    voice.group = audio->groupIndex(source ? std::string_view(source->group) : std::string_view("Sfx"));
    audio->play(std::move(clip), voice);
}

namespace {

// The clip field of an identifier, for const and mutable managers alike.
template <class Manager>
auto* slotOf(Manager& m, SFXType type) {
    // Without a default label, a compiler can warn when a new identifier has no case here.
    switch (type) {
        case SFXType::PlayerAttack: return &m.m_playerAttack;
        case SFXType::PlayerSpecialAttack: return &m.m_playerSpecialAttack;
        case SFXType::EnemyHit: return &m.m_enemyHit;
        case SFXType::EnemyDeath: return &m.m_enemyDeath;
        case SFXType::PowerupTaken: return &m.m_powerupTaken;
        case SFXType::GameOver: return &m.m_gameOver;
        case SFXType::BarrelExplosion: return &m.m_barrelExplosion;
        case SFXType::LightningStrike: return &m.m_lightningStrike;
        case SFXType::ChestOpened: return &m.m_chestOpened;
        case SFXType::Fireballs: return &m.m_fireballs;
        case SFXType::RockStrike: return &m.m_rockStrike;
        case SFXType::VictorySound: return &m.m_victorySound;
        case SFXType::StartSound: return &m.m_startSound;
        case SFXType::BossDeath: return &m.m_bossDeath;
        case SFXType::RewardGainedSound: return &m.m_rewardGainedSound;
        case SFXType::ShootFireball: return &m.m_shootFireball;
        case SFXType::ExplodeFireball: return &m.m_explodeFireball;
        case SFXType::ShootPistol: return &m.m_shootPistol;
        case SFXType::ShootPistol2: return &m.m_shootPistol2;
        case SFXType::None: break;
    }
    // The cast gives this return the same pointer type as the cases, which the deduced return type
    // requires, for const managers as well.
    return static_cast<decltype(&m.m_playerAttack)>(nullptr);
}

}  // namespace

eng::ClipPtr* SoundManager::clipSlot(SFXType type) { return slotOf(*this, type); }

eng::ClipPtr SoundManager::clipOf(SFXType type) const {
    const eng::ClipPtr* slot = slotOf(*this, type);
    return slot ? *slot : nullptr;
}

void SoundManager::bindClips(const eng::ClipLibrary& clips) {
    // Starts at 1 because None has no slot. An empty name leaves its slot as it was, while a
    // failed lookup overwrites it with null.
    for (int i = 1; i < kSFXTypeCount; ++i) {
        const SFXType type = static_cast<SFXType>(i);
        const std::string& name = clipNames[static_cast<size_t>(i)];
        eng::ClipPtr* slot = clipSlot(type);
        if (!slot || name.empty()) continue;
        *slot = clips.get(name);
        if (!*slot) eng::Log::warn("SoundManager: no clip '" + name + "' for " + std::string(sfxTypeName(type)));
    }
}

}  // namespace rs
