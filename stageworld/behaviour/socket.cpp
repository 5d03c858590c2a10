/*
 * Looks a socket up by exact name with a linear scan; when names repeat, the first found wins.
 */
#include "stageworld/behaviour/socket.h"

#include "engine/scene/scene_object.h"

namespace sw {

Socket* Socket::find(eng::SceneObject& root, const std::string& name) {
    std::vector<Socket*> all;
    root.getComponentsInChildren<Socket>(all, true);
    for (Socket* s : all)
        if (s->socketName == name) return s;
    return nullptr;
}

}  // namespace sw
