#pragma once
// The receiver of the host's messages (on the object "PellReceive"): each
// text is parsed and handed to the result slot of its type on the chosen
// interface. Text that does not parse, an unknown type, a payload of the
// wrong shape, or a slot with nobody waiting is logged with the text and
// dropped. Every message is recorded in the manager's protocol trace.
#include <string>

#include "engine/scene/component.h"

namespace rs {

class PellSDKCallback : public eng::ComponentT<PellSDKCallback> {
public:
    void recieveMessageFromAndroid(const std::string& data);
};

}  // namespace rs
