/*
 * Gives interface objects their animators and poses, found by name. A name with no match is logged
 * and the component is still added and returned, without its controller or poses, so the builders
 * carry on.
 */
#include "ui/layout/layout_kit.h"

#include "engine/anim/animator.h"
#include "engine/anim/animator_library.h"
#include "engine/scene/scene_object.h"
#include "engine/services/log.h"
#include "ui/status_pose.h"
#include "ui/ui_animators.h"
#include "ui/ui_poses.h"

namespace rs::layout {

eng::Animator& Kit::statusAnimator(eng::SceneObject& o, const char* controller) const {
    auto& a = o.addComponent<eng::Animator>();
    if (auto c = uiAnimators().get(controller)) a.setController(c);
    else eng::Log::error(std::string("Interface: no animator controller '") + controller + "'");
    a.updateMode = eng::Animator::UpdateMode::Unscaled;
    return a;
}

StatusPose& Kit::pose(eng::SceneObject& o, eng::Animator& driver, std::string_view element) const {
    auto& p = o.addComponent<StatusPose>();
    // The driver must exist first, so callers run statusAnimator before this; several elements may
    // share one driver.
    p.driver = &driver;
    if (const UiPoseList* list = poses.find(element)) p.poses = *list;
    else eng::Log::error("Interface: no poses for '" + std::string(element) + "' in data/ui/poses.json");
    return p;
}

}  // namespace rs::layout
