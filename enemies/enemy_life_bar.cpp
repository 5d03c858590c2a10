/*
 * Listens to an enemy's damage and heal signals and turns its health into two sprite widths. A
 * health change sets the fill at once and restarts a delay; onUpdate waits out that delay, then
 * eases the trail towards the fill. The bar starts transparent and fades in on the first change
 * that leaves it partly empty.
 */
#include "enemies/enemy_life_bar.h"

#include "enemies/enemy_script.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"

namespace rs {
namespace {

void setAlpha(eng::SpriteRenderer* sr, float a) {
    if (sr) sr->setColor(sr->color().withAlpha(a));
}

void fadeIn(eng::SpriteRenderer* sr, float seconds) {
    if (!sr) return;
    eng::tween::floatTo(
        sr->world().tweens(), sr->id(), [sr] { return sr->color().a; }, [sr](float a) { setAlpha(sr, a); }, 1,
        seconds)
        .ease(eng::Ease::OutSine);
}

void setFill(eng::SpriteRenderer* sr, float amount) {
    if (!sr) return;
    eng::Transform& t = sr->transform();
    eng::Vec3 s = t.localScale();
    t.setLocalScale({amount, s.y, s.z});
}

}  // namespace

void EnemyLifeBar::onStart() {
    if (EnemyScript* enemy = sceneObject().getComponentInParent<EnemyScript>(true)) {
        // The enemy's signals may outlive the bar, so the handler holds a Ref and does nothing
        // once the bar is gone.
        eng::Ref<EnemyLifeBar> self(this);
        auto changed = [self](EnemyScript& e) {
            if (EnemyLifeBar* bar = self.get()) bar->onHealthChanged(e);
        };
        enemy->OnTakeDamageAction += changed;
        enemy->OnHealAction += changed;
    }
    setAlpha(background.get(), 0);
    setAlpha(fill.get(), 0);
    setAlpha(white.get(), 0);
    notVisible = true;
    fillAmount = whiteAmount = 1;
    applyFills();
}

void EnemyLifeBar::onHealthChanged(EnemyScript& enemy) {
    // 30 of 40 health gives 0.75. A maxHealth of zero counts as empty, which avoids the division
    // and hides the bar.
    fillAmount = enemy.maxHealth > 0 ? eng::mathf::clamp01(enemy.health / enemy.maxHealth) : 0.0f;
    applyFills();
    if (fillAmount <= 0) {
        sceneObject().setActive(false);
        return;
    }
    // Healing at full health keeps the bar hidden, and clearing the flag makes the fade-in run
    // only once.
    if (notVisible && fillAmount < 1) {
        notVisible = false;
        fadeIn(background.get(), kShowSeconds);
        fadeIn(fill.get(), kShowSeconds);
        fadeIn(white.get(), kShowSeconds);
    }
    // Each change restarts the wait, so a quick series of hits holds the trail still until 0.3 s
    // after the last one.
    timeToTween = kTrailDelay;
}

void EnemyLifeBar::onUpdate() {
    const float dt = world().time().deltaTime;
    timeToTween -= dt;
    if (timeToTween > 0 || whiteAmount == fillAmount) return;
    // Scaled by dt to follow the frame rate: at 1/60 s it closes 0.3 of the gap, so a trail at 1
    // over a fill of 0.5 goes to 0.85, then 0.745.
    whiteAmount = eng::mathf::lerp(whiteAmount, fillAmount, dt * 60 * kTrailPerFrame);
    applyFills();
}

void EnemyLifeBar::applyFills() {
    setFill(fill.get(), fillAmount);
    setFill(white.get(), whiteAmount);
}

void EnemyLifeBar::remapReferences(const eng::CloneMap& map) {
    map.remap(background);
    map.remap(white);
    map.remap(fill);
}

}  // namespace rs
