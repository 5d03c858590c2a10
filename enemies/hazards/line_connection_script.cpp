/*
 * Draws a sliced sprite from its own object to a target for about a second per ShowLine call.
 * ShowLine resets the timer and the reach and fades the sprite in; onUpdate then turns and
 * stretches it. When the time is up the line fades out, while a lost target, the owner's signals
 * or a revive hide it at once through KillLine. Each new fade first stops the old one, so two
 * tweens never pull at the same alpha.
 */
#include "enemies/hazards/line_connection_script.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace rs {

void LineConnectionScript::remapReferences(const eng::CloneMap& map) {
    map.remap(enemyScript);
    map.remap(target);
    map.remap(sr);
}

void LineConnectionScript::onCreate() {
    if (!enemyScript) enemyScript = hazard::enemyInParents(sceneObject());
    if (!sr) sr = sceneObject().getComponent<eng::SpriteRenderer>();
    // The handlers below hold this Ref, so a signal raised after the line is gone finds null and
    // does nothing.
    eng::Ref<LineConnectionScript> self(this);
    auto kill = [self] {
        if (LineConnectionScript* s = self.get()) s->KillLine();
    };
    if (EnemyScript* owner = enemyScript.get()) {
        owner->OnReachedEndAction.add([kill](EnemyScript&) { kill(); });
        owner->OnDeathAction.add([kill](EnemyScript&) { kill(); });
        owner->OnReachedEndAction.add([self](EnemyScript&) {
            if (LineConnectionScript* s = self.get()) {
                s->showTime = 0;
                s->sceneObject().setActive(false);
            }
        });
    }
    // The id is kept so that onDestroy can take the handler off again; outside a run the notice is
    // null and nothing is added.
    if ((revive_ = hazard::reviveNotice())) reviveId_ = revive_->add(kill);
    if (eng::SpriteRenderer* s = sr.get()) {
        originalHeight = s->size().y;
        originalSize_ = s->size();
        setAlpha(0);
    }
}

void LineConnectionScript::onDestroy() {
    if (revive_ && reviveId_) revive_->remove(reviveId_);
    revive_ = nullptr;
    reviveId_ = 0;
}

void LineConnectionScript::ShowLine(eng::SceneObject& newTarget) {
    if (EnemyScript* owner = enemyScript.get(); owner && owner->isDead) return;
    target = &newTarget;
    if (!sceneObject().activeSelf()) sceneObject().setActive(true);
    showTime = kShowSeconds;
    scale = kStartScale;
    active = true;
    stopTweens();
    // A width of 0 is what the length limit in onUpdate leaves behind. Updates carry the current
    // width over, so only this line brings it back.
    if (eng::SpriteRenderer* s = sr.get(); s && s->size().x == 0) s->setSize(originalSize_);
    fadeTo(1);
}

void LineConnectionScript::KillLine() {
    stopTweens();
    setAlpha(0);
    target.reset();
    showTime = 0;
    active = false;
}

void LineConnectionScript::onUpdate() {
    // Clearing active first makes the fade start just once; the sprite keeps its last angle and
    // length while it fades.
    if (showTime <= 0 && active) {
        active = false;
        stopTweens();
        fadeTo(0);
    }
    if (!active) return;
    const float dt = world().time().deltaTime;
    showTime -= dt;
    // A dead target no longer takes part in the fight, though its object
    // stays for its death animation.
    eng::SceneObject* t = target.get();
    EnemyScript* targetEnemy = t ? t->getComponentInParent<EnemyScript>() : nullptr;
    if (!t || !t->activeInHierarchy() || (targetEnemy && targetEnemy->isDead)) {
        KillLine();
        return;
    }
    const eng::Vec2 away = (transform().position() - t->transform().position()).xy();
    transform().setZAngle(std::atan2(away.y, away.x) * eng::mathf::kRad2Deg + kAngleOffset);
    if (eng::SpriteRenderer* s = sr.get()) {
        const float scaleY = transform().lossyScale().y;
        // Half reach over a distance of 6 at world scale 1.5 gives 0.5 * 6 / 1.5 = 2; a zero scale
        // gives height 0 instead of a division by zero.
        const float height = scaleY != 0 ? scale * away.magnitude() / scaleY : 0;
        s->setSize({s->size().x, height});
        // The limit applies to the local height. The timer keeps running, but the line stays
        // hidden until the next ShowLine, even if the target comes closer.
        if (height >= kMaxHeight) {
            stopTweens();
            s->setSize({0, 0});
            setAlpha(0);
        }
    }
    // From 0.5 at 0.5 per second, full reach comes after one second; the cap keeps the line from
    // passing its target.
    scale = std::min(1.0f, scale + kGrowthPerSecond * dt);
}

void LineConnectionScript::stopTweens() {
    fade_.kill();
    if (eng::SpriteRenderer* s = sr.get()) world().tweens().killTweensOf(s->id());
}

void LineConnectionScript::setAlpha(float alpha) {
    if (eng::SpriteRenderer* s = sr.get()) s->setColor(s->color().withAlpha(alpha));
}

void LineConnectionScript::fadeTo(float alpha) {
    eng::SpriteRenderer* s = sr.get();
    if (!s) return;
    eng::Ref<eng::SpriteRenderer> r(s);
    fade_ = eng::tween::floatTo(
                world().tweens(), s->id(), [r] { return r ? r->color().a : 0.0f; },
                [r](float a) {
                    if (r) r->setColor(r->color().withAlpha(a));
                },
                alpha, kFadeSeconds)
                .ease(eng::Ease::InOutSine);
}

}  // namespace rs
