#pragma once
// Named mixer groups in a tree under "Master", each with a volume in dB
// exposed as a parameter of the group's name. -80 dB and below is silence.
// Main loop only; the audio system forwards the linear gains to the device.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

float dbToLinear(float dB);     // 0 at or below AudioMixer::kSilentDb
float linearToDb(float linear); // kSilentDb for 0 and below

class AudioMixer {
public:
    static constexpr int kMaxGroups = 16;
    static constexpr int kMaster = 0;
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // Starts with "Master" and, under it, "Music" and "Sfx".
    AudioMixer();

    // Index of the new (or existing) group; -1 when the table is full or the
    // parent is unknown.
    int addGroup(std::string name, std::string_view parent = "Master");
    int groupIndex(std::string_view name) const;  // -1 when unknown
    int groupCount() const { return static_cast<int>(groups_.size()); }
    const std::string& groupName(int group) const { return groups_[static_cast<size_t>(group)].name; }

    // Exposed parameters, clamped to [kSilentDb, kMaxDb]. False for an unknown name.
    bool setFloat(std::string_view param, float dB);
    std::optional<float> getFloat(std::string_view param) const;

    // Linear gain of a group with every parent's gain multiplied in.
    float effectiveGain(int group) const { return effective_[static_cast<size_t>(group)]; }
    // Changes whenever any effective gain changed.
    uint32_t revision() const { return revision_; }

private:
    struct Group {
        std::string name;
        int parent;  // -1 for Master
        float dB = 0;
    };
    void recompute();
    std::vector<Group> groups_;
    std::array<float, kMaxGroups> effective_{};
    uint32_t revision_ = 0;
};

}  // namespace eng
