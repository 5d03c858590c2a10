#pragma once
// One tile of the hero carousel: the hero's shop figure, a silhouette while
// the hero's level is still ahead, and the video badge of a hero that a
// video unlocks.
#include "core/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

class AppData;

class VikingTile : public eng::ComponentT<VikingTile> {
public:
    static constexpr float kSilhouetteShade = 0.09f;  // the locked figure's colour, near black

    AppData* appData = nullptr;                 // decides locked and video faces
    eng::Ref<eng::SceneObject> figureParent;    // where the figure goes; this object when empty
    eng::Ref<eng::SceneObject> lockedBadge;     // the lock over a silhouette
    eng::Ref<eng::SceneObject> videoBadge;      // over a hero a video unlocks

    // Shows `character`'s shop figure as the tile's only one (a previous figure goes).
    void Init(const Assets::Characters& character);
    const Assets::Characters* character() const { return character_; }
    eng::SceneObject* figure() const { return figure_.get(); }
    bool silhouetted() const { return silhouetted_; }

    void remapReferences(const eng::CloneMap& map) override;

private:
    const Assets::Characters* character_ = nullptr;
    eng::Ref<eng::SceneObject> figure_;
    bool silhouetted_ = false;
};

}  // namespace rs
