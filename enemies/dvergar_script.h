#pragma once
// A dwarf that plods on and swings once when the hero is near.
#include "enemies/near_attack.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class EnemyScript;

class DvergarScript : public eng::ComponentT<DvergarScript> {
public:
    NearAttack attack{1.4f};

    void onCreate() override;
    void onUpdate() override;

private:
    eng::Ref<EnemyScript> enemy_;
};

}  // namespace rs
