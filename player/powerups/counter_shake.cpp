/*
 * Moves a counter along a random path that starts and ends at rest. shakeCounter picks the route
 * by whether the object has a RectTransform: without one the stock position shake does the work,
 * with one the path is generated up front and a 0 to 1 tween walks it through alongPath.
 */
#include "player/powerups/counter_shake.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/rect_transform.h"

namespace rs {
namespace {

// The point `t` (0..1) of the way along rest → waypoints → rest, at an even pace.
eng::Vec2 alongPath(const std::vector<eng::Vec2>& points, float t) {
    // With 2 waypoints there are 3 legs, so t = 0.5 gives at = 1.5: leg 1, halfway between the
    // first and second waypoint. No waypoints means one leg from rest to rest.
    const int legs = static_cast<int>(points.size()) + 1;
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(legs);
    // At t = 1 the product equals `legs`, one past the last leg; the cap makes f = 1 there, which
    // lands exactly on rest.
    const int leg = std::min(static_cast<int>(at), legs - 1);
    const float f = at - static_cast<float>(leg);
    const eng::Vec2 a = leg == 0 ? eng::Vec2{0, 0} : points[static_cast<size_t>(leg - 1)];
    const eng::Vec2 b = leg == legs - 1 ? eng::Vec2{0, 0} : points[static_cast<size_t>(leg)];
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

}  // namespace

void shakeCounter(eng::SceneObject& counter, float duration, const eng::ShakeSettings& settings) {
    eng::World& world = counter.world();
    // Stops all tweens filed under this object's id, not shakes alone.
    world.tweens().killTweensOf(counter.id());
    eng::ui::RectTransform* rect = counter.getComponent<eng::ui::RectTransform>();
    if (!rect) {
        counter.transform().setLocalPosition({0, 0, counter.transform().localPosition().z});
        eng::tween::shakePosition(counter.transform(), duration, settings.strength, settings.vibrato,
                                  settings.randomness, settings.snapping, settings.fadeOut);
        return;
    }
    rect->setAnchoredPosition({0, 0});
    // Shared because the tween's callback reads the path long after this function returns.
    auto path = std::make_shared<std::vector<eng::Vec2>>();
    eng::shakePath(world.random().visual, duration, settings, *path);
    eng::Ref<eng::ui::RectTransform> target(rect);
    eng::tween::floatTo(
        world.tweens(), counter.id(), [] { return 0.0f; },
        [target, path](float t) {
            if (eng::ui::RectTransform* r = target.get()) r->setAnchoredPosition(alongPath(*path, t));
        },
        1, duration)
        .ease(eng::Ease::Linear);
}

}  // namespace rs
