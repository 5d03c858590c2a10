#pragma once
// The daily popups' part of the report: the wheel's last spin.
#include "engine/services/json.h"

namespace eng {
class World;
}

namespace rs {

// null until the wheel was spun: `spins`, `prize` (the slice drawn, 0..6) and
// `paid` ([{"type", "amount"}] once collected).
eng::Json wheelSpinReport(const eng::World& world);

}  // namespace rs
