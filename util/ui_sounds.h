#pragma once
// The menu sounds, all on one source: a new interface sound cuts the one
// playing. The class-wide calls do nothing until an instance exists.
#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class AudioSource;
class ClipLibrary;
class CloneMap;
}  // namespace eng

namespace rs {

class UISounds : public eng::ComponentT<UISounds> {
public:
    enum Clip { OpenPopUp, ClosePopUp, UpgradeButton, RewardGained, WheelTurning, WheelStop, CollectButton, kClipCount };

    static inline eng::Ref<UISounds> singleton;

    eng::Ref<eng::AudioSource> m_UIAudioSource;
    eng::ClipPtr m_openPopUpSound, m_closePopUpSound, m_upgradeButtonSound, m_rewardGainedSound, m_wheelTurningSound,
        m_wheelStopSound, m_collectButtonSound;
    std::array<std::string, kClipCount> clipNames;  // authored, resolved by bindClips

    static void PlayOpenPopUpSound() { play(&UISounds::m_openPopUpSound); }
    static void PlayClosePopUpSound() { play(&UISounds::m_closePopUpSound); }
    static void PlayUpgradeButtonSound() { play(&UISounds::m_upgradeButtonSound); }
    static void PlayRewardGainedSound() { play(&UISounds::m_rewardGainedSound); }
    static void PlayWheelTurningSound() { play(&UISounds::m_wheelTurningSound); }
    static void PlayWheelStopSound() { play(&UISounds::m_wheelStopSound); }
    static void PlayCollectButtonSound() { play(&UISounds::m_collectButtonSound); }

    static const char* clipKey(Clip c);  // the authored key ("OpenPopUp", ...)
    void bindClips(const eng::ClipLibrary& clips);

    void onStart() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    static void play(eng::ClipPtr UISounds::*clip);
    eng::ClipPtr* slot(Clip c);
};

}  // namespace rs
