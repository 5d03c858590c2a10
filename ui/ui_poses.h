#pragma once
// What every animated interface element looks like in each state of its
// animator, read from data/ui/poses.json:
//
//   {"topIndicators.currencies": {"Menu": {"offset": [0, 0], "alpha": 1},
//                                 "Game": {"offset": [0, 260], "alpha": 0, "scale": 1}}}
//
// Offsets are canvas units (x right, y up, |v| <= 5000), alpha 0..1, scale
// 0..4; a field left out takes its default (no offset, opaque, scale 1).
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/json.h"
#include "ui/status_pose.h"

namespace rs {

using UiPoseList = std::vector<std::pair<std::string, UiPose>>;

struct UiPoses {
    static constexpr float kMaxOffset = 5000;
    static constexpr float kMaxScale = 4;
    static constexpr size_t kMaxEntries = 512;

    std::map<std::string, UiPoseList, std::less<>> byElement;

    // Replaces the table; false with the first problem in `error` ("element.state.field: expected ...").
    bool read(const eng::Json& doc, std::string& error);
    bool parse(std::string_view text, std::string& error);
    bool load(const std::string& path, std::string& error);
    // Null when the element has no poses.
    const UiPoseList* find(std::string_view element) const;
};

}  // namespace rs
