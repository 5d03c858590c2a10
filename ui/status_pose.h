#pragma once
// Makes an interface element follow the state of an animator (its own group's
// "LevelStatus" machine, or one further up): each state names a pose (an
// offset from the element's laid-out place, an opacity and a scale), and on
// entering a state the element moves from wherever it is to that pose over
// the state's length. What each state looks like is authored per element in
// data/ui/poses.json; the states and their timing in the animator files.
// A pose at opacity 0 lets pointers through and disables its buttons.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
}

namespace rs {

struct UiPose {
    eng::Vec2 offset{0, 0};
    float alpha = 1;
    float scale = 1;
    constexpr bool operator==(const UiPose&) const = default;
};

class StatusPose : public eng::ComponentT<StatusPose> {
public:
    eng::Ref<eng::Animator> driver;
    std::vector<std::pair<std::string, UiPose>> poses;  // by state name; a state without one keeps the last

    const UiPose* poseFor(const std::string& state) const;
    const UiPose& current() const { return now_; }

    void onCreate() override;
    void onLateUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    void apply(const UiPose& p);
    eng::Vec2 home_{0, 0};  // the laid-out anchored position
    UiPose from_, to_, now_;
    std::string state_;
    bool homed_ = false;
};

}  // namespace rs
