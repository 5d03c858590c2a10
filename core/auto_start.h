#pragma once
// Automation: raises the play button's event once start-up is done, as the
// menu would. Its start runs after the run controller's (it is created later).
#include "engine/scene/component.h"

namespace rs {

class AutoStart : public eng::ComponentT<AutoStart> {
public:
    void onStart() override;
};

}  // namespace rs
