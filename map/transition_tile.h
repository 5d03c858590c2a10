#pragma once
// Marks a piece of a transition template with its layering band. Carried by
// the data; nothing reads it while playing.
#include "engine/scene/component.h"

namespace rs {

enum class EOrder { Low = -10, Medium = -9, High = 10 };

class TransitionTile : public eng::ComponentT<TransitionTile> {
public:
    EOrder order = EOrder::Medium;
};

}  // namespace rs
