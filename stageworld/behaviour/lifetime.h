#pragma once
// A timer on a scene object: when it runs out, whoever subscribed hears it
// (once), or, with no subscriber, the object goes.
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace sw {

class Lifetime : public eng::ComponentT<Lifetime> {
public:
    float lifeTime = 1;  // seconds
    eng::Signal<> onLifeTimeEnd;

    float timer() const { return m_timer; }
    bool ended() const { return m_ended; }
    void onUpdate() override;

private:
    float m_timer = 0;
    bool m_ended = false;
};

}  // namespace sw
