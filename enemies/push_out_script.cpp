/*
 * Joins an avoidance manager when enabled and leaves it when disabled.
 */
#include "enemies/push_out_script.h"

#include "enemies/avoidance_manager.h"
#include "enemies/run_links.h"

namespace rs {

void PushOutScript::onEnable() {
    AvoidanceManager* m = manager ? manager.get() : runAvoidance();
    if (!m) return;
    m->Register(*this);
    // Remembered so that onDisable leaves this manager even if `manager` has changed since.
    joined_ = m;
}

void PushOutScript::onDisable() {
    if (AvoidanceManager* m = joined_.get()) m->Unregister(*this);
    joined_.reset();
}

}  // namespace rs
