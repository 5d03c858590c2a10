/*
 * Drives one overlay sprite by tweening its renderer's colour. Creation captures the authored
 * colour, start places the sprite against the camera, and Fade and FadeOut then share a single
 * tween handle, so each ends the other's tween before setting a new one. The tween reads and
 * writes through color and setColor, which tolerate a missing renderer.
 */
#include "map/fade_script.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "player/camera_script.h"

namespace rs {

void FadeScript::onCreate() {
    if (!sr) sr = sceneObject().getComponent<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* r = sr.get()) cachedColor = r->color();
}

void FadeScript::onStart() {
    eng::Camera* cam = eng::Camera::main(world());
    if (!cam) return;
    CameraScript* view = cam->sceneObject().getComponent<CameraScript>();
    if (!view) {
        const eng::Vec3 p = cam->transform().position();
        Place({p.x, p.y}, cam->viewBounds());
        return;
    }
    // Placed against the unzoomed view, again whenever the screen changes shape.
    eng::Ref<FadeScript> self(this);
    camera_ = view;
    // The handler holds a Ref instead of this, so a call arriving after the overlay is gone finds
    // null and does nothing.
    aspectId_ = view->onAspectChanged.add([self](CameraScript& c) {
        if (FadeScript* f = self.get()) f->PlaceFor(c);
    });
    PlaceFor(*view);
}

void FadeScript::onDestroy() {
    if (CameraScript* c = camera_.get()) c->onAspectChanged.remove(aspectId_);
}

void FadeScript::PlaceFor(const CameraScript& camera) {
    const eng::Vec3 p = camera.transform().position();
    Place({p.x, p.y}, camera.cameraUnzomedBounds);
}

eng::Color FadeScript::color() const {
    const eng::SpriteRenderer* r = sr.get();
    return r ? r->color() : cachedColor;
}

void FadeScript::setColor(eng::Color c) {
    if (eng::SpriteRenderer* r = sr.get()) r->setColor(c);
}

void FadeScript::killFade() {
    // A fade-out still running would deactivate the overlay under a new fade.
    if (fade_.active()) fade_.kill(false);
    fade_ = {};
}

void FadeScript::Fade(std::optional<eng::Color> target, bool forceInstant) {
    sceneObject().setActive(true);
    // The default is the colour captured in onCreate, not the present one: after a FadeOut has
    // left alpha at 0, a plain Fade still returns to the authored alpha.
    const eng::Color to = target.value_or(cachedColor);
    killFade();
    if (forceInstant) {
        setColor(to);
        return;
    }
    fade_ = eng::tween::colorTo(
                world().tweens(), id(), [this] { return color(); }, [this](eng::Color c) { setColor(c); }, to,
                kFadeSeconds)
                .ease(eng::Ease::InOutSine);
}

void FadeScript::FadeOut() {
    if (!sceneObject().activeInHierarchy()) return;
    killFade();
    // The target keeps the present red, green and blue, so a fade-in cut short dims from the
    // colour it had reached.
    fade_ = eng::tween::colorTo(
                world().tweens(), id(), [this] { return color(); }, [this](eng::Color c) { setColor(c); },
                color().withAlpha(0), kFadeSeconds)
                .ease(eng::Ease::InOutSine)
                .onComplete([this] { sceneObject().setActive(false); });
}

void FadeScript::Place(eng::Vec2 cameraPosition, eng::Rect bounds) {
    // Only the width and height of the bounds count. With the camera at (0, 0) and bounds 10 by
    // 20, y is 10 and x is 0, or -5 for a top-left overlay.
    const float x = cameraPosition.x - (isTopLeft ? bounds.width * 0.5f : 0.0f);
    const float y = cameraPosition.y + bounds.height * 0.5f;
    transform().setPosition({x, y, 0});
    const eng::SpriteRenderer* r = sr.get();
    const eng::Sprite* s = r ? r->sprite() : nullptr;
    if (stretchToBounds && s && s->width > 0 && s->height > 0) {
        const eng::Vec2 size = s->worldSize();
        transform().setLocalScale({bounds.width / size.x, bounds.height / size.y, 1});
    }
}

}  // namespace rs
