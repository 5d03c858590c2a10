/*
 * Keeps the table of voices that decides what is playing, and passes changes on to the device with
 * the current unscaled time. play() fills a slot and returns a handle, later calls look the slot
 * up through find(), and update() moves positions on once per frame and releases voices that ran
 * out. A persistent object in the world drives update() and reports the world's end, while a
 * registry maps each world to its system. Either side may go first: the destructor and detach()
 * each cut the link to the other.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/world.h"

namespace eng {

// Advances the owning system once per frame, after the game's updates.
class AudioTick : public ComponentT<AudioTick> {
public:
    explicit AudioTick(AudioSystem* system = nullptr) : system(system) {}
    void onLateUpdate() override {
        if (owns()) system->update();
    }
    void onDestroy() override {
        if (owns()) system->detach();
    }
    // A tick counts only while it is the one the system holds. A copy of the component would carry
    // the same pointer, and must neither advance the system a second time per frame nor detach it.
    bool owns() const { return system && system->tick_.get() == this; }
    AudioSystem* system;
};

namespace {
std::vector<std::pair<const World*, AudioSystem*>>& registry() {
    static std::vector<std::pair<const World*, AudioSystem*>> r;
    return r;
}
void unregister(AudioSystem* s) {
    std::erase_if(registry(), [s](auto& e) { return e.second == s; });
}
}  // namespace

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioDevice> device) : world_(&world), device_(std::move(device)) {
    registry().emplace_back(&world, this);
    SceneObject& o = world.create("[audio]");
    world.dontDestroyOnLoad(o);
    tick_ = &o.addComponent<AudioTick>(this);
    generation_.fill(0);
    syncGains();
}

AudioSystem::~AudioSystem() {
    stopAll();
    unregister(this);
    if (auto* tick = static_cast<AudioTick*>(tick_.get())) {
        // With the pointer cleared first, the tick's onDestroy() does nothing and cannot call
        // detach() on a system that is being destroyed.
        tick->system = nullptr;
        if (world_) world_->destroy(tick->sceneObject());
    }
}

void AudioSystem::detach() {
    // Voices are stopped while world_ is still set, because end() takes its time from it.
    // Afterwards play() returns 0 and update() returns at once.
    stopAll();
    unregister(this);
    world_ = nullptr;
    tick_.reset();
}

AudioSystem* AudioSystem::of(const World& world) {
    for (auto& [w, s] : registry())
        if (w == &world) return s;
    return nullptr;
}

double AudioSystem::now() const { return world_ ? world_->time().unscaledTime : 0.0; }

int AudioSystem::groupIndex(std::string_view name) const {
    int g = mixer_.groupIndex(name);
    return g < 0 ? AudioMixer::kMaster : g;
}

AudioSystem::Voice* AudioSystem::find(VoiceId voice) {
    int s = voiceSlot(voice);
    // Handle 0 gives slot -1. Comparing the whole id also rejects an old handle whose slot now
    // holds another voice, since the generations differ.
    if (s < 0 || s >= kMaxVoices || voices_[static_cast<size_t>(s)].id != voice) return nullptr;
    return &voices_[static_cast<size_t>(s)];
}

const AudioSystem::Voice* AudioSystem::find(VoiceId voice) const {
    return const_cast<AudioSystem*>(this)->find(voice);
}

void AudioSystem::syncGains() {
    // The mixer's constructor has already raised its revision above the 0 that gainRevision_
    // starts with, so the first call sends the gain of every group.
    if (gainRevision_ == mixer_.revision()) return;
    gainRevision_ = mixer_.revision();
    for (int g = 0; g < mixer_.groupCount(); ++g) device_->setGroupGain(g, mixer_.effectiveGain(g));
}

VoiceId AudioSystem::play(ClipPtr clip, const VoiceParams& p) {
    if (!clip || !world_) return 0;
    // Gains go ahead of the voice, because a device may combine volume and group gain as the voice
    // starts; the null device does.
    syncGains();
    // A free slot, else the oldest one-shot, else the oldest voice.
    int pick = -1;
    for (int i = 0; i < kMaxVoices && pick < 0; ++i)
        if (!voices_[static_cast<size_t>(i)].id) pick = i;
    // Pass 0 considers non-looping voices only, pass 1 all of them, so a loop is cut only when all
    // 64 voices loop. Every slot is taken here, so pass 1 is sure to find one.
    for (int pass = 0; pass < 2 && pick < 0; ++pass) {
        uint64_t oldest = UINT64_MAX;
        for (int i = 0; i < kMaxVoices; ++i) {
            const Voice& v = voices_[static_cast<size_t>(i)];
            if ((pass == 1 || !v.loop) && v.order < oldest) {
                oldest = v.order;
                pick = i;
            }
        }
    }
    Voice& v = voices_[static_cast<size_t>(pick)];
    if (v.id) end(v);
    // The generation has 24 bits and sits above the slot byte. The first voice in slot 0 gets (1
    // << 8) | 1 = 257; after 0xFFFFFF the count wraps and goes on from 1.
    uint32_t gen = generation_[static_cast<size_t>(pick)] = (generation_[static_cast<size_t>(pick)] + 1) & 0xFFFFFFu;
    if (gen == 0) gen = generation_[static_cast<size_t>(pick)] = 1;
    v.id = (gen << 8) | static_cast<uint32_t>(pick + 1);
    v.clip = std::move(clip);
    v.position = std::clamp(double(p.offset), 0.0, double(v.clip->length()));
    v.volume = std::clamp(p.volume, 0.0f, 1.0f);
    v.pitch = std::clamp(p.pitch, 0.0f, 4.0f);
    v.loop = p.loop;
    v.group = p.group >= 0 && p.group < mixer_.groupCount() ? p.group : AudioMixer::kMaster;
    v.startFrame = world_->time().frameCount;
    v.order = nextOrder_++;
    device_->play(v.id, {v.clip, v.volume, v.pitch, v.loop, v.group, float(v.position)}, now());
    return v.id;
}

// Also used for voices that ran out, so the device gets a stop for those too. The reset drops the
// clip reference and zeroes the id, which frees the slot and makes old handles fail in find().
void AudioSystem::end(Voice& v) {
    device_->stop(v.id, now());
    v = Voice{};
}

void AudioSystem::stop(VoiceId voice) {
    if (Voice* v = find(voice)) end(*v);
}

void AudioSystem::stopAll() {
    for (Voice& v : voices_)
        if (v.id) end(v);
}

float AudioSystem::time(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? float(v->position) : 0.0f;
}

void AudioSystem::setTime(VoiceId voice, float seconds) {
    Voice* v = find(voice);
    if (!v) return;
    v->position = std::clamp(double(seconds), 0.0, double(v->clip->length()));
    device_->seek(v->id, float(v->position), now());
}

void AudioSystem::setVolume(VoiceId voice, float volume) {
    Voice* v = find(voice);
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Leaving out unchanged values lets callers set the volume every frame without a device call
    // each time.
    if (!v || v->volume == volume) return;
    v->volume = volume;
    device_->setVoice(v->id, v->volume, v->pitch, now());
}

void AudioSystem::setPitch(VoiceId voice, float pitch) {
    Voice* v = find(voice);
    pitch = std::clamp(pitch, 0.0f, 4.0f);
    if (!v || v->pitch == pitch) return;
    v->pitch = pitch;
    device_->setVoice(v->id, v->volume, v->pitch, now());
}

int AudioSystem::playingCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.id != 0;
    return n;
}

void AudioSystem::update() {
    if (!world_) return;
    const double dt = world_->time().unscaledDeltaTime;
    const int64_t frame = world_->time().frameCount;
    for (Voice& v : voices_) {
        // A voice started in this frame keeps its offset until the next one; adding dt now would
        // count time from before its start.
        if (!v.id || v.startFrame >= frame) continue;
        v.position += dt * v.pitch;
        const double length = v.clip->length();
        if (v.position < length) continue;
        // The overshoot is kept so that loops hold their timing: a 2 s loop at 1.9 s that advances
        // by 0.3 s goes on at 0.2 s. A loop of zero length is ended instead, as fmod by 0 gives
        // NaN.
        if (v.loop && length > 0) v.position = std::fmod(v.position, length);
        else end(v);
    }
    // Mixer changes made during the frame reach the device here even if no voice was started.
    syncGains();
    device_->endFrame(now());
}

}  // namespace eng
