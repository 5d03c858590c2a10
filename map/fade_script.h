#pragma once
// A full-screen overlay sprite (the biome's coloured fade or its light rays)
// that fades in to a colour and out to nothing. It sits at the top of the
// camera's zoomed-out view, centred or from the top-left corner, and follows
// aspect changes.
#include <optional>

#include "engine/core/signal.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace eng {
class SpriteRenderer;
}

namespace rs {

class CameraScript;

class FadeScript : public eng::ComponentT<FadeScript> {
public:
    static constexpr float kFadeSeconds = 1;

    bool isTopLeft = false;
    eng::Ref<eng::SpriteRenderer> sr;
    eng::Color cachedColor = eng::Color::white();
    // Scale the sprite so it covers the bounds it is placed against (any screen shape).
    bool stretchToBounds = false;

    // Activates, then goes to `color` (the remembered colour when none is
    // given): at once with `forceInstant`, else over kFadeSeconds.
    void Fade(std::optional<eng::Color> color = std::nullopt, bool forceInstant = false);
    // Only while active: alpha to 0 over kFadeSeconds, then deactivates.
    void FadeOut();
    // Top of the given bounds, centred on the camera or at its left edge.
    void Place(eng::Vec2 cameraPosition, eng::Rect unzoomedBounds);

    // Placed against the camera's unzoomed view, at its position.
    void PlaceFor(const CameraScript& camera);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    eng::Color color() const;
    void setColor(eng::Color c);
    void killFade();

    eng::Tween fade_;
    eng::Ref<CameraScript> camera_;
    eng::Signal<CameraScript&>::Id aspectId_ = 0;
};

}  // namespace rs
