#pragma once
// The loading screen: brings the interface ("UI") and the game world
// ("Main") in on top of itself, the interface first and held until it is
// loaded, fills its bar with the two loads' progress, fades out and unloads
// its own scene ("_Load").
#include <memory>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace eng {
struct AsyncOperation;
namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui
}  // namespace eng

namespace rs {

class LoadingScript : public eng::ComponentT<LoadingScript> {
public:
    static constexpr const char* kLoadScene = "_Load";
    static constexpr const char* kUiScene = "UI";
    static constexpr const char* kMainScene = "Main";
    static constexpr float kReadyProgress = 0.9f;  // a held load stops here
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kFillSeconds = 0.05f;

    eng::Ref<eng::ui::Image> loadingProgressFill;
    eng::Ref<eng::ui::CanvasGroup> fadeOutGroup;
    std::shared_ptr<eng::AsyncOperation> uiAo, mainAo;

    // 0..1: the mean of the two loads, each counted up to the point it holds at.
    float GetProgress() const;
    bool finished() const { return finished_; }

    void onStart() override;
    void onPhysicsStep() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task sequence();
    eng::Tween fill_;
    bool finished_ = false;
};

}  // namespace rs
