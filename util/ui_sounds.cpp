/*
 * Plays menu sounds through one shared audio source. bindClips turns the authored names into clip
 * pointers and onStart registers the instance as the singleton. The static Play calls then reach
 * play() with a pointer to the member that holds their clip.
 */
#include "util/ui_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/singleton.h"
#include "engine/services/log.h"

namespace rs {

void UISounds::onStart() { eng::claimSingleton(singleton, *this); }

void UISounds::remapReferences(const eng::CloneMap& map) { map.remap(m_UIAudioSource); }

// A member pointer lets static callers choose a clip before any instance is looked up. Without an
// instance or a source the request is dropped.
void UISounds::play(eng::ClipPtr UISounds::*clip) {
    UISounds* s = singleton.get();
    eng::AudioSource* source = s ? s->m_UIAudioSource.get() : nullptr;
    if (!source) return;
    source->clip = s->*clip;
    source->play();
}

const char* UISounds::clipKey(Clip c) {
    switch (c) {
        case OpenPopUp: return "OpenPopUp";
        case ClosePopUp: return "ClosePopUp";
        case UpgradeButton: return "UpgradeButton";
        case RewardGained: return "RewardGained";
        case WheelTurning: return "WheelTurning";
        case WheelStop: return "WheelStop";
        case CollectButton: return "CollectButton";
        case kClipCount: break;
    }
    return "";
}

// bindClips dereferences this result unchecked, so a new Clip value needs a case here as well as
// in clipKey.
eng::ClipPtr* UISounds::slot(Clip c) {
    switch (c) {
        case OpenPopUp: return &m_openPopUpSound;
        case ClosePopUp: return &m_closePopUpSound;
        case UpgradeButton: return &m_upgradeButtonSound;
        case RewardGained: return &m_rewardGainedSound;
        case WheelTurning: return &m_wheelTurningSound;
        case WheelStop: return &m_wheelStopSound;
        case CollectButton: return &m_collectButtonSound;
        case kClipCount: break;
    }
    return nullptr;
}

void UISounds::bindClips(const eng::ClipLibrary& clips) {
    for (int i = 0; i < kClipCount; ++i) {
        // The enum value is the index, so reordering Clip also reorders clipNames.
        const std::string& name = clipNames[static_cast<size_t>(i)];
        // An unnamed entry keeps whatever clip its slot already holds.
        if (name.empty()) continue;
        eng::ClipPtr* s = slot(static_cast<Clip>(i));
        *s = clips.get(name);
        if (!*s) eng::Log::warn("UISounds: no clip '" + name + "' for " + clipKey(static_cast<Clip>(i)));
    }
}

}  // namespace rs
