#pragma once
// Starts a run of the play scene whenever none is under way, a moment after
// the scene is ready or the last run ended: --autostart and --autoplay.
#include "engine/scene/component.h"

namespace sw {

class StageAutoStart : public eng::ComponentT<StageAutoStart> {
public:
    float delay = 0.5f;  // real seconds of the idle play scene before a run starts
    int started() const { return m_started; }
    void onUpdate() override;

private:
    float m_idle = 0;
    int m_started = 0;
};

}  // namespace sw
