/*
 * Moves, animates and scrolls things in the demo scene and turns pointer events into clicks. Each
 * onUpdate reads the world's time or input and writes to its own object's transform or sprite, or
 * to a material. The behaviours do not call one another; ClickArea reports outwards through
 * onClick.
 */
#include "app/demo/demo_components.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace runestorm::demo {

using namespace eng;

void Drift::onUpdate() {
    Vec3 p = transform().position() + Vec3(velocity * world().time().deltaTime, 0);
    float span = maxY - minY;
    // Adding the span keeps the overshoot: with limits of -6 and 6, a position of -6.1 becomes
    // 5.9.
    if (p.y < minY) p.y += span;
    if (p.y > maxY) p.y -= span;
    transform().setPosition(p);
}

void FrameCycle::onUpdate() {
    if (frames.empty()) return;
    auto* sr = sceneObject().getComponent<SpriteRenderer>();
    if (!sr) return;
    double t = world().time().time + phase;
    size_t i = size_t(std::floor(t * fps)) % frames.size();
    sr->setSprite(frames[i]);
}

void MaterialScroll::onUpdate() {
    if (!material) return;
    elapsed_ += world().time().deltaTime;
    // The offset is computed from the whole step, so it holds still between steps. lastStep_
    // starts at -1, which lets step 0 through.
    int step = int(std::floor(elapsed_ * stepsPerSecond));
    if (step == lastStep_) return;  // a material at rest costs nothing
    lastStep_ = step;
    float t = float(step) / stepsPerSecond;
    material->setTextureOffset("_SecondaryTex", {speed.x * t, speed.y * t});
}

bool ClickArea::contains(Vec2 screen) const {
    Camera* cam = Camera::main(world());
    if (!cam) return false;
    Vec2 p = cam->screenToWorld(screen).xy();
    Vec2 c = transform().position().xy();
    return std::fabs(p.x - c.x) <= size.x * 0.5f && std::fabs(p.y - c.y) <= size.y * 0.5f;
}

void ClickArea::onUpdate() {
    auto* sr = sceneObject().getComponent<SpriteRenderer>();
    for (const PointerEvent& e : world().input().frameEvents()) {
        // The first pointer to go down inside owns the press until its own Up. Releasing outside
        // ends the press without a click.
        if (e.phase == PointerPhase::Down && pressedBy_ < 0 && contains(e.screen)) {
            pressedBy_ = e.id;
        } else if (e.phase == PointerPhase::Up && e.id == pressedBy_) {
            pressedBy_ = -1;
            if (contains(e.screen) && onClick) onClick();
        }
    }
    if (sr && normal && pressed) sr->setSprite(pressedBy_ >= 0 ? pressed : normal);
}

}  // namespace runestorm::demo
