#pragma once
// Marker kept on effect templates; it has no behaviour of its own.
#include "engine/scene/component.h"

namespace rs {

class PEDestoryTimed : public eng::ComponentT<PEDestoryTimed> {};

}  // namespace rs
