#pragma once
// The scrolling ground: a stack of background tiles kept filled above and
// below the view, moved down at the scroll speed together with everything
// under Parents::movableEntities. A change of biome puts one transition tile
// between the two landscapes and switches the overlays (coloured fade, light
// rays, rain, snow). Scrolled-out tiles are kept and reused, so scrolling
// allocates nothing once every kind of tile has been seen.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace eng {
class Camera;
class ParticleSystem;
class SceneObject;
}  // namespace eng

namespace rs {

class Background;
class Biome;
class Config;
class DecorRandomizer;
class FadeScript;
class IntVariable;

class CMapManager : public eng::ComponentT<CMapManager> {
public:
    static constexpr int kMaxTiles = 20;
    static constexpr float kSpeedChangeSeconds = 1;  // stop glide and resume run-up

    float backgroundFillPadding = 3;  // world units kept filled beyond the top and bottom of the view
    float maxScrollingSpeed = 3;      // units per second at full speed
    Config* config = nullptr;
    IntVariable* currentLevel = nullptr;
    eng::Ref<FadeScript> fade;  // coloured overlay, shown with useGlow
    eng::Ref<FadeScript> glow;  // light rays, shown with useGodRay
    eng::Ref<eng::ParticleSystem> rain;
    eng::Ref<eng::ParticleSystem> snow;
    eng::Ref<eng::SceneObject> backgroundParent;
    float scrollingSpeedMul = 1;  // 0..1
    bool isStopped = false;
    const Biome* currentBiome = nullptr;
    const Biome* lastBackgroundBiome = nullptr;
    std::vector<eng::Ref<Background>> backgrounds;  // lowest first
    // The view the tiles cover; the main camera when unset.
    eng::Ref<eng::Camera> camera;

    float GetScrollSpeed() const { return maxScrollingSpeed * scrollingSpeedMul; }
    // The ground glides to a halt over a second; nothing when already stopped.
    void Stop();
    // The ground runs back up to full speed over a second; nothing unless stopped.
    void Resume();
    // Adopts the current level's biome; true when it changed.
    bool UpdateCurrentBiome(bool fadeGlowInstant);

    // Scrolled-out tiles waiting to be reused.
    int pooledTileCount() const { return static_cast<int>(pool_.size()); }

    void onStart() override;
    void onUpdate() override;

private:
    eng::Camera* viewCamera();
    void removeScrolledOut(float viewBottom);
    void fill(float viewBottom, float viewTop);
    Background* addSingleTile(float viewBottom);
    Background* addTransitionTile(float viewBottom);
    Background* takeTile(const eng::SceneObject& tileTemplate, float viewBottom);
    void stack(Background& tile, float viewBottom);
    void recycle(Background& tile);
    void scroll(float dy);
    void tweenSpeedTo(float target);

    std::vector<eng::Ref<Background>> pool_;
    std::vector<DecorRandomizer*> decorScratch_;
    eng::Tween speedTween_;
    bool warnedNoTiles_ = false;
};

}  // namespace rs
