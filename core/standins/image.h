#pragma once
// Stand-in for a UI image until the UI toolkit has one: a colour to tint with.
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace rs::standin {

class Image : public eng::ComponentT<Image> {
public:
    eng::Color color{0, 0, 0, 0};
};

}  // namespace rs::standin

namespace rs {
using Image = standin::Image;
}
