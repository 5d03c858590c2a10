#pragma once
// The skald's aura: an enemy that comes into it is healed by a share of its
// life and gets a heal line from the skald; the line goes when it leaves.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class EnemyScript;
class LineConnectionScript;

class SkaldBuffScript : public eng::ComponentT<SkaldBuffScript> {
public:
    static constexpr float kDefaultHealPercentOfHealth = 0.15f;

    float healPercentOfHealth = kDefaultHealPercentOfHealth;
    std::vector<eng::Ref<LineConnectionScript>> healLines;
    int index_ = 0;

    void onTriggerEnter(eng::Collider2D& other) override;
    void onTriggerExit(eng::Collider2D& other) override;
    void remapReferences(const eng::CloneMap& map) override;

private:
    // The enemy the collider belongs to, unless it is the skald itself.
    EnemyScript* otherEnemy(eng::Collider2D& other) const;
};

}  // namespace rs
