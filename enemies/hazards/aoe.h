#pragma once
// A timed area effect: it lasts `timerEnd` seconds from its first activation,
// then plays its ending and is removed a second later.
#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class Animator;
}

namespace rs {

class Aoe : public eng::ComponentT<Aoe> {
public:
    static constexpr const char* kDieTrigger = "Die";
    static constexpr float kRemoveDelay = 1;  // seconds from "Die" to the removal

    eng::Ref<eng::Animator> anim;  // own animator when not set
    float timerEnd = 2;

    void onCreate() override;
    void onStart() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task life();
};

}  // namespace rs
