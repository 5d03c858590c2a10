#pragma once
// Mono PCM samples in [-1, 1] at their own sample rate. Immutable once built,
// shared between the main loop and the mixing thread through shared_ptr.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, int sampleRate, std::vector<float> samples)
        : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1), samples_(std::move(samples)) {}

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    size_t frameCount() const { return samples_.size(); }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(double(samples_.size()) / sampleRate_); }

private:
    std::string name_;
    int sampleRate_ = 44100;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
