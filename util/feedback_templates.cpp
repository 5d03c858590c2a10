/*
 * Turns the JSON parameters of two templates into components on a root object. Both builders share
 * a helper that makes the audio source; they store clips by name only, in the slot of each
 * identifier.
 */
#include "util/feedback_templates.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "util/sound_manager.h"
#include "util/tuning.h"
#include "util/ui_sounds.h"
#include "util/vibration_settings.h"

namespace rs {
namespace {

eng::AudioSource& addSource(eng::SceneObject& o, const eng::Json& p) {
    eng::AudioSource& src = o.addComponent<eng::AudioSource>();
    src.setVolume(eng::jsonGet<float>(p, "volume", 1.0f));
    src.group = eng::jsonGet(p, "group", "Sfx");
    return src;
}

void buildSoundManager(eng::SceneObject& root, const eng::Json& p) {
    SoundManager& sm = root.addComponent<SoundManager>();
    eng::SceneObject& prefab = root.world().create("OneShotSource", &root.transform());
    // This source only carries settings: SoundManager reads its volume and group at each play and
    // starts a separate voice.
    sm.m_soundPrefab = &addSource(prefab, p);
    const eng::Json& clips = tuning::object(p, "clips");
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        auto type = sfxTypeFromName(it.key());
        // "None" is a name the lookup accepts, so it has to be refused separately. A bad entry is
        // skipped and the rest still load.
        if (!type || *type == SFXType::None || !it.value().is_string()) {
            eng::Log::error("sound_manager: no sound effect '" + it.key() + "'");
            continue;
        }
        // The enum value is the index, so "EnemyHit" fills slot 3, which bindClips reads for the
        // same identifier.
        sm.clipNames[static_cast<size_t>(*type)] = it.value().get<std::string>();
    }
    VibrationSettings& vib = root.addComponent<VibrationSettings>();
    const eng::Json& pulses = tuning::object(p, "vibration");
    // Each pulse is stored at the index of its force. A missing number becomes 0, which the
    // desktop output treats as no rumble.
    for (int i = 0; i < 3; ++i) {
        const auto force = static_cast<VibrationManager::Force>(i);
        const eng::Json& pulse = tuning::object(pulses, VibrationManager::forceName(force));
        vib.pulses[static_cast<size_t>(i)] = {eng::jsonGet<float>(pulse, "strength", 0.0f),
                                              eng::jsonGet<float>(pulse, "seconds", 0.0f)};
    }
}

void buildUiSounds(eng::SceneObject& root, const eng::Json& p) {
    UISounds& ui = root.addComponent<UISounds>();
    ui.m_UIAudioSource = &addSource(root, p);
    const eng::Json& clips = tuning::object(p, "clips");
    // Goes from the known clips to their keys, so an unknown key is passed over without a log
    // line.
    for (int i = 0; i < UISounds::kClipCount; ++i)
        ui.clipNames[static_cast<size_t>(i)] = eng::jsonGet(clips, UISounds::clipKey(static_cast<UISounds::Clip>(i)), "");
}

}  // namespace

void registerFeedbackTemplates(eng::TemplateLibrary& library) {
    library.registerBuilder("sound_manager", buildSoundManager);
    library.registerBuilder("ui_sounds", buildUiSounds);
}

}  // namespace rs
