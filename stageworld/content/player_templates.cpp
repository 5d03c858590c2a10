#include "stageworld/content/player_templates.h"

#include "engine/physics/body2d.h"
#include "engine/scene/scene_object.h"
#include "stageworld/common/layers.h"
#include "stageworld/content/json_read.h"
#include "stageworld/content/template_parts.h"
#include "stageworld/player/player.h"

namespace sw {

void buildPlayer(eng::SceneObject& root, const eng::Json& p, const eng::AnimatorLibrary& animators) {
    root.setTag(eng::Tag(tags::kPlayer));
    root.setLayer(layers::kPlayer);
    eng::Vec2 at = json_read::vec2(p, "at", {0, -3});
    root.transform().setLocalPosition({at.x, at.y, 0});
    root.addComponent<eng::Body2D>();
    template_parts::addCollider(root, p);
    template_parts::Body body = template_parts::addBody(root, p, animators, "Default");
    body.object->setLayer(layers::kPlayer);
    root.addComponent<Player>();
}

}  // namespace sw
