#pragma once
// Plays short one-shot effects by identifier. Each play is its own voice
// with a slightly random pitch, so effects overlap freely and the next one
// never cuts the last. Sounds of objects outside the camera's view are not
// played; sounds without a position always are.
//
// The one-shot source template gives the base volume and the mixer group.
// Playing does not make a scene object per sound (a shot fires many a
// second): the template's settings go straight to a voice of the audio
// system, which ends it when the clip has played.
#include <array>
#include <map>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "util/sfx_type.h"

namespace eng {
class AudioSource;
class Camera;
class ClipLibrary;
class CloneMap;
}  // namespace eng

namespace rs {

class SoundManager : public eng::ComponentT<SoundManager> {
public:
    static constexpr float kMinPitch = 0.9f;
    static constexpr float kMaxPitch = 1.1f;
    // Below this squared length a position means "no position".
    static constexpr float kNoPositionSqr = 1e-10f;

    static inline eng::Ref<SoundManager> Instance;

    std::map<SFXType, float> volumeOverrides{{SFXType::ShootFireball, 0.2f},
                                             {SFXType::ExplodeFireball, 0.1f},
                                             {SFXType::ShootPistol, 0.1f},
                                             {SFXType::ShootPistol2, 0.1f}};
    eng::Ref<eng::AudioSource> m_soundPrefab;  // base volume and group of every effect
    eng::ClipPtr m_playerAttack, m_playerSpecialAttack, m_enemyHit, m_enemyDeath, m_powerupTaken, m_gameOver,
        m_barrelExplosion, m_lightningStrike, m_chestOpened, m_fireballs, m_rockStrike, m_victorySound,
        m_startSound, m_bossDeath, m_rewardGainedSound, m_shootFireball, m_explodeFireball, m_shootPistol,
        m_shootPistol2;
    // Whose view decides whether a positioned sound is heard; the main camera when empty.
    eng::Ref<eng::Camera> camera;
    // Authored clip names by identifier, resolved by bindClips.
    std::array<std::string, kSFXTypeCount> clipNames;

    // Requests that passed the view test, per identifier, and the last one:
    // what the game asked to hear, whether or not a clip or device exists.
    std::array<int, kSFXTypeCount> requests{};
    SFXType lastRequest = SFXType::None;

    // Through the registered instance; nothing without one. (0, 0) is "no position".
    static void PlaySound(SFXType sfxType, eng::Vec2 cameraBoundsPos = {});
    void Play(SFXType sfxType, eng::Vec2 cameraBoundsPos);

    // The clip of an identifier; null for None, unknown identifiers and missing clips.
    eng::ClipPtr clipOf(SFXType type) const;
    eng::ClipPtr* clipSlot(SFXType type);
    // Looks the authored names up; a name the library lacks is logged once here.
    void bindClips(const eng::ClipLibrary& clips);

    void onCreate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    bool heard(eng::Vec2 position) const;
};

}  // namespace rs
