/*
 * Renders sound in SDL's audio callback from commands queued by the main loop. Calls such as
 * play() become MixCommands, which the callback pops and applies to the mixer before it renders.
 * Commands carry raw clip pointers, so the main loop holds on to a clip until the callback has got
 * past the command that ended its use: sent_ and applied_ count the same stream, and collect()
 * compares them. endFrame() has to run every frame, since it empties the overflow and lets go of
 * old clips.
 */
#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/null_audio_device.h"
#include "engine/services/log.h"

namespace eng {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(const AudioDeviceConfig& config, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The device starts paused: the callback cannot run before the mixer knows the real rate.
    std::unique_ptr<SdlAudioDevice> dev(new SdlAudioDevice());
    SDL_AudioSpec want{};
    want.freq = config.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(config.bufferFrames, 128, 8192));
    want.callback = &SdlAudioDevice::callback;
    want.userdata = dev.get();
    SDL_AudioSpec have{};
    // Only the rate and the buffer size may differ from the request. Format and channel count stay
    // as asked, with SDL converting where needed, so the callback can rely on stereo floats.
    dev->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (dev->device_ == 0) {
        if (error) *error = SDL_GetError();
        dev.reset();  // closes nothing, quits the subsystem
        return nullptr;
    }
    dev->mixer_ = VoiceMixer(have.freq);
    SDL_PauseAudioDevice(dev->device_, 0);
    return dev;
}

SdlAudioDevice::SdlAudioDevice() : mixer_(48000) {
    overflow_.reserve(256);
    held_.reserve(2 * kMaxVoices);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Has to happen in the body: the callback uses queue_ and mixer_, which are destroyed after
    // it.
    if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* user, uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    MixCommand c;
    uint64_t n = 0;
    while (self->queue_.pop(c)) {
        self->mixer_.apply(c);
        ++n;
    }
    // Counted after apply() and with release order, so a main loop that sees the new count knows
    // those commands were carried out.
    if (n) self->applied_.fetch_add(n, std::memory_order_release);
    // A frame is two floats, 8 bytes, so 4096 bytes make 512 frames.
    self->mixer_.render(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

void SdlAudioDevice::send(const MixCommand& c) {
    ++sent_;
    // Once something waits in overflow_, later commands must line up behind it, or a Stop could
    // overtake its Play.
    if (!overflow_.empty() || !queue_.push(c)) overflow_.push_back(c);
}

void SdlAudioDevice::release(int slot) {
    auto s = static_cast<size_t>(slot);
    // Callers send the command that ends the clip's use before they release, so sent_ already
    // counts it. If it was number 7, the clip is held until applied_ reaches 7.
    if (playing_[s]) held_.push_back({sent_, std::move(playing_[s])});
    playing_[s] = nullptr;
    playingId_[s] = 0;
}

void SdlAudioDevice::play(VoiceId voice, const VoiceStart& start, double) {
    int slot = voiceSlot(voice);
    if (slot < 0 || slot >= kMaxVoices || !start.clip) return;
    MixCommand c;
    c.kind = MixCommand::Kind::Play;
    c.voice = voice;
    c.clip = start.clip.get();
    c.volume = start.volume;
    c.pitch = start.pitch;
    c.loop = start.loop;
    c.group = start.group;
    c.value = start.offset;
    send(c);
    release(slot);  // whatever the slot played before is replaced by this command
    playing_[static_cast<size_t>(slot)] = start.clip;
    playingId_[static_cast<size_t>(slot)] = voice;
}

void SdlAudioDevice::stop(VoiceId voice, double) {
    int slot = voiceSlot(voice);
    // An old handle must not drop the clip of the voice that has the slot now.
    if (slot < 0 || slot >= kMaxVoices || playingId_[static_cast<size_t>(slot)] != voice) return;
    MixCommand c;
    c.kind = MixCommand::Kind::Stop;
    c.voice = voice;
    send(c);
    release(slot);
}

void SdlAudioDevice::setVoice(VoiceId voice, float volume, float pitch, double) {
    MixCommand c;
    c.kind = MixCommand::Kind::SetVoice;
    c.voice = voice;
    c.volume = volume;
    c.pitch = pitch;
    send(c);
}

void SdlAudioDevice::seek(VoiceId voice, float seconds, double) {
    MixCommand c;
    c.kind = MixCommand::Kind::Seek;
    c.voice = voice;
    c.value = seconds;
    send(c);
}

void SdlAudioDevice::setGroupGain(int group, float linear) {
    MixCommand c;
    c.kind = MixCommand::Kind::SetGroupGain;
    c.group = group;
    c.value = linear;
    send(c);
}

void SdlAudioDevice::endFrame(double) {
    size_t moved = 0;
    while (moved < overflow_.size() && queue_.push(overflow_[moved])) ++moved;
    // The loop above ends at the first refused push, which keeps the order; the rest waits for the
    // next frame.
    overflow_.erase(overflow_.begin(), overflow_.begin() + static_cast<std::ptrdiff_t>(moved));
    collect();
}

void SdlAudioDevice::collect() {
    // Acquire pairs with the release in callback(). Held clips are let go here on the main loop,
    // so freeing one does not burden the audio callback.
    uint64_t applied = applied_.load(std::memory_order_acquire);
    std::erase_if(held_, [applied](const Held& h) { return h.until <= applied; });
}

// Does not return null: if SDL cannot open an output, the null device takes its place and the
// game's playback state runs on as usual.
std::unique_ptr<AudioDevice> openAudioDevice(const AudioDeviceConfig& config) {
    std::string error;
    if (auto dev = SdlAudioDevice::open(config, &error)) {
        Log::info("audio: output at " + std::to_string(dev->outputRate()) + " Hz");
        return dev;
    }
    Log::warn("audio: no output device (" + error + "), running muted");
    return std::make_unique<NullAudioDevice>();
}

}  // namespace eng
