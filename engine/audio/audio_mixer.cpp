/*
 * Keeps a flat table of named groups, each with a dB level and a parent index, and turns it into
 * linear gains. A change to the table ends in recompute(), which rebuilds the gains and raises the
 * revision, so a reader can compare revisions instead of gains. The constructor puts Master in
 * first, at index 0, because the other groups need it as an ancestor.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

float dbToLinear(float dB) {
    if (dB <= AudioMixer::kSilentDb) return 0;
    // Amplitude scale: -20 dB gives 0.1, -6 dB about 0.5.
    return std::pow(10.0f, dB / 20.0f);
}

float linearToDb(float linear) {
    if (linear <= 0) return AudioMixer::kSilentDb;
    return std::max(AudioMixer::kSilentDb, 20.0f * std::log10(linear));
}

AudioMixer::AudioMixer() {
    groups_.push_back({"Master", -1, 0});
    addGroup("Music");
    addGroup("Sfx");
    recompute();
}

int AudioMixer::addGroup(std::string name, std::string_view parent) {
    if (int existing = groupIndex(name); existing >= 0) return existing;
    int p = groupIndex(parent);
    if (p < 0 || groups_.size() >= kMaxGroups) return -1;
    groups_.push_back({std::move(name), p, 0});
    recompute();
    return static_cast<int>(groups_.size()) - 1;
}

int AudioMixer::groupIndex(std::string_view name) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::setFloat(std::string_view param, float dB) {
    int g = groupIndex(param);
    // clamp() would let a NaN through, and recompute() would spread it to the group's children.
    if (g < 0 || std::isnan(dB)) return false;
    groups_[static_cast<size_t>(g)].dB = std::clamp(dB, kSilentDb, kMaxDb);
    recompute();
    return true;
}

std::optional<float> AudioMixer::getFloat(std::string_view param) const {
    int g = groupIndex(param);
    if (g < 0) return std::nullopt;
    return groups_[static_cast<size_t>(g)].dB;
}

void AudioMixer::recompute() {
    // Parents always precede their children in the table.
    for (size_t i = 0; i < groups_.size(); ++i) {
        float own = dbToLinear(groups_[i].dB);
        // Sfx at -20 dB under Master at -20 dB gives 0.1 * 0.1 = 0.01.
        effective_[i] = groups_[i].parent < 0 ? own : own * effective_[static_cast<size_t>(groups_[i].parent)];
    }
    ++revision_;
}

}  // namespace eng
