#pragma once
// Stand-in for the enemy spacing manager; the run controller only holds it.
#include "engine/scene/component.h"

namespace rs::standin {

class AvoidanceManager : public eng::ComponentT<AvoidanceManager> {};

}  // namespace rs::standin

namespace rs {
using AvoidanceManager = standin::AvoidanceManager;
}
