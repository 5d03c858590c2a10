#pragma once
// The skald, a healer that walks with the horde: every few seconds it sings
// ("Attack"), and while its song plays an aura around it heals the enemies
// inside and draws a heal line to each of them.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class EnemyScript;

class SkaldScript : public eng::ComponentT<SkaldScript> {
public:
    static constexpr float kDefaultTimePerBuff = 3;
    static constexpr int kSongLayer = 2;
    static constexpr const char* kSongState = "Attack";

    eng::Ref<eng::SceneObject> buffObject;  // the aura
    eng::Ref<EnemyScript> enemyScript;
    float timePerBuff = kDefaultTimePerBuff;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    eng::Task sing();
};

}  // namespace rs
