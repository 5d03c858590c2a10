#pragma once
// Stand-in for the base of every popup; only the payload type of popup requests.
#include "engine/scene/component.h"

namespace rs::standin {

class PopupScript : public eng::ComponentT<PopupScript> {};

}  // namespace rs::standin

namespace rs {
using PopupScript = standin::PopupScript;
}
