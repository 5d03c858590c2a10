#pragma once
// A named attachment point on an entity: behaviours create their shooters and
// spawned objects under (or at) the socket their data names.
#include <string>

#include "engine/scene/component.h"

namespace eng {
class Transform;
}

namespace sw {

class Socket : public eng::ComponentT<Socket> {
public:
    std::string socketName;
    bool lockRotation = false;  // shooters under it keep their first rotation

    // The socket named `name` among `root`'s children (depth first), or null.
    static Socket* find(eng::SceneObject& root, const std::string& name);
};

}  // namespace sw
