/*
 * Builds the hero from a table entry and drives it through a run. onCreate picks the stored index
 * and hands it to Setup, which swaps body, weapon and shooting point and refills the lists the
 * other methods work on. From then on isStarted and isDead gate the physics step that ticks the
 * weapons, while onUpdate switches effects to match the power-ups. Contacts arrive in
 * onTriggerEnter and go through DieIfCan, where the shield or a registered test can refuse the
 * death; Revive and ResetState lead back from it.
 */
#include "player/player_script.h"

#include "core/assets.h"
#include "core/int_variable.h"
#include "player/enemy.h"
#include "player/powerups/power_up_data.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tag.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/tween/transform_tweens.h"
#include "player/camera_script.h"
#include "player/drag_input_receiver.h"
#include "player/main_weapon_script.h"
#include "player/player_skin_params.h"
#include "player/run_camera.h"
#include "player/viking_weapon_script.h"
#include "util/camera_shakes.h"
#include "util/sound_manager.h"

namespace rs {
namespace {

const eng::Tag kEnemy("Enemy");
const eng::Tag kEnemyBullet("EnemyBullet");

int heroCount(const Assets* assets) { return assets ? static_cast<int>(assets->characters.size()) : 0; }

}  // namespace

// Every Ref the hero holds is listed here, so that a clone points at its own parts instead of
// those of the object it was copied from; a new Ref field needs a line too.
void PlayerScript::remapReferences(const eng::CloneMap& map) {
    for (auto* r : {&fxParent, &shieldFX, &fireFX, &slowdownFX, &m_skinParent, &currentVikingWeapon, &weaponsParent,
                    &bulletParent, &shootingPos, &electricityAreaDmg, &magnetEffect})
        map.remap(*r);
    map.remap(mainWeaponScript);
    map.remap(m_archerAnimator);
    map.remap(inputReceiver);
    for (auto& r : vikingSRs) map.remap(r);
    for (auto& r : additionalWeapons) map.remap(r);
}

void PlayerScript::onCreate() {
    resetPos = transform().position();
    inputReceiver = sceneObject().getComponent<DragInputReceiver>();
    if (MainWeaponScript* main = mainWeaponScript.get(); main && !main->bulletParent) main->bulletParent = bulletParent;
    if (!m_gameAssets) return;  // a bare hero, without a table to build from
    int index = currentVikingIndex ? currentVikingIndex->Value : 0;
    // A stored hero the table no longer has (it shrank) falls back to the first.
    if (index < 0 || index >= heroCount(m_gameAssets)) {
        // With an empty table nothing is logged here, because Setup rejects index 0 and reports it
        // itself.
        if (heroCount(m_gameAssets) > 0)
            eng::Log::error("PlayerScript: stored hero " + std::to_string(index) + " is not in the table; using 0");
        index = 0;
    }
    Setup(index);
}

void PlayerScript::onStart() {
    ResetState(false);
    if (PowerUpData* boost = abilityBoostPowerup) {
        // The handlers hold a Ref, not a bare this, so a boost that begins or ends after the hero
        // is gone finds null and does nothing.
        eng::Ref<PlayerScript> self(this);
        boostBeginId_ = boost->onBegin.add([self] {
            if (PlayerScript* p = self.get()) p->StartFireFx();
        });
        boostEndId_ = boost->onEnd.add([self] {
            if (PlayerScript* p = self.get()) p->StopFireFx();
        });
        // The public field may be pointed at another asset later; onDestroy has to unsubscribe
        // from the one that issued these ids.
        subscribedBoost_ = boost;
    }
}

void PlayerScript::onDestroy() {
    // The power-up asset outlives the scene.
    if (subscribedBoost_) {
        subscribedBoost_->onBegin.remove(boostBeginId_);
        subscribedBoost_->onEnd.remove(boostEndId_);
        subscribedBoost_ = nullptr;
    }
}

void PlayerScript::Setup(int skinID) {
    // Checked before anything is destroyed, so a bad index leaves the current body and weapon in
    // place.
    if (skinID < 0 || skinID >= heroCount(m_gameAssets)) {
        eng::Log::error("PlayerScript: no hero with index " + std::to_string(skinID));
        return;
    }
    const Assets::Characters& hero = m_gameAssets->characters[static_cast<size_t>(skinID)];
    eng::World& w = world();

    // The old body goes; its destruction completes at the end of the frame.
    eng::SceneObject* skins = m_skinParent.get();
    if (skins) {
        std::vector<eng::Transform*> old = skins->transform().children();
        for (eng::Transform* t : old) w.destroy(t->sceneObject());
    }
    // An unknown skin template leaves body null: the hero then has no animator and no renderers to
    // tint, and shoots from the default point.
    eng::SceneObject* body = nullptr;
    if (eng::SceneObject* tmpl = w.templates().get(hero.skinPrefab))
        body = &w.instantiate(*tmpl, skins ? &skins->transform() : &transform());
    m_archerAnimator = body ? body->getComponentInChildren<eng::Animator>(true) : nullptr;

    // Kept after currentVikingWeapon is cleared, because the search for additional weapons below
    // has to recognise this object and skip it.
    eng::Ref<eng::SceneObject> oldWeapon = currentVikingWeapon;
    if (eng::SceneObject* o = oldWeapon.get()) w.destroy(*o);
    currentVikingWeapon.reset();

    eng::SceneObject* point = shootingPos.get();
    if (body)
        if (const PlayerSkinParams* params = body->getComponent<PlayerSkinParams>(); params && params->customShootingPos)
            point = params->customShootingPos.get();
    // The main weapon keeps its own upgrades; the hero's are for the hero's weapon.
    if (MainWeaponScript* main = mainWeaponScript.get()) main->shootingPos = point;

    eng::SceneObject* weapons = weaponsParent.get();
    if (!hero.vikingWeapon.empty())
        if (eng::SceneObject* tmpl = w.templates().get(hero.vikingWeapon)) {
            eng::SceneObject& weapon = w.instantiate(*tmpl, weapons ? &weapons->transform() : &transform());
            currentVikingWeapon = &weapon;
            if (WeaponBase* wb = weapon.getComponent<WeaponBase>()) {
                wb->bulletParent = bulletParent;
                wb->shootingPos = point;
                wb->cadencyUpgradeData = hero.firerateUpgrade;
                wb->damageUpgradeData = hero.strengthUpgrade;
                if (auto* viking = dynamic_cast<VikingWeaponScript*>(wb); viking && !viking->abilityBoostPowerup)
                    viking->abilityBoostPowerup = abilityBoostPowerup;
            }
        }

    // The weapon destroyed above is still found until the frame ends: leave it out.
    additionalWeapons.clear();
    if (weapons) {
        // The hero's weapon was instantiated under this parent above, so the search picks it up.
        // The main weapon is left out because onPhysicsStep ticks it on its own and would
        // otherwise tick it twice a step.
        std::vector<WeaponBase*> found;
        weapons->getComponentsInChildren(found, true);
        for (WeaponBase* wb : found) {
            if (static_cast<WeaponBase*>(mainWeaponScript.get()) == wb || (oldWeapon && oldWeapon == &wb->sceneObject())) continue;
            additionalWeapons.emplace_back(wb);
        }
    }

    vikingSRs.clear();
    if (body) {
        // Searched from the new body rather than from the skin parent, where the old body's
        // renderers may still hang until the frame ends.
        std::vector<eng::SpriteRenderer*> renderers;
        body->getComponentsInChildren(renderers, true);
        for (eng::SpriteRenderer* r : renderers) vikingSRs.emplace_back(r);
    }
    if (eng::SceneObject* fx = fxParent.get()) fx->transform().setLocalScale({hero.fxScale, hero.fxScale, hero.fxScale});
    currentSkin_ = skinID;
}

void PlayerScript::ResetState(bool tweenPos) {
    // Read before Revive clears isDead, to pick the delay: after a death the slide waits 1 s and
    // takes 0.6 s, so the hero is back after 1.6 s; otherwise after 0.6 s.
    const bool wasDead = isDead;
    if (isDead) Revive();
    isDead = false;
    isStarted = false;
    if (DragInputReceiver* d = inputReceiver.get()) d->ResetState();
    resetTween_.kill();
    if (!tweenPos) {
        transform().setPosition(resetPos);
        return;
    }
    resetTween_ = eng::tween::moveTo(transform(), resetPos, kResetSeconds)
                      .ease(eng::Ease::InOutSine)
                      .delay(wasDead ? kResetDelayAfterDeath : 0.0f);
}

void PlayerScript::setSteering(bool enabled) {
    if (DragInputReceiver* d = inputReceiver.get()) d->isDisabled = !enabled;
}

void PlayerScript::SetFinished() {
    isStarted = false;
    setSteering(false);
}

void PlayerScript::DisableInput() { setSteering(false); }

// Neither dying nor reviving changes isStarted here, so if the run is still on, the weapons tick
// again from the next physics step.
void PlayerScript::Revive() {
    if (!isDead) return;
    isDead = false;
    if (eng::Animator* a = m_archerAnimator.get()) a->setTrigger("Revive");
    setSteering(true);
}

bool PlayerScript::shieldActive() const { return shieldPowerup && shieldPowerup->active(); }

void PlayerScript::DieIfCan() {
    if (isDead || shieldActive()) return;
    // The first refusal ends the search and later tests are not asked; an empty function counts as
    // consent.
    for (auto& allowed : deathAllowedFuncs)
        if (allowed && !allowed(*this)) {
            eng::Log::info("Player death blocked");
            return;
        }
    SoundManager::PlaySound(SFXType::GameOver);
    // Set before onDead runs, so a listener sees a dead hero and can call Revive, which ignores a
    // living one.
    isDead = true;
    if (eng::Animator* a = m_archerAnimator.get()) a->setTrigger("Die");
    setSteering(false);
    onDead(*this);
    if (CameraScript* c = runCameraScript(world())) c->Shake(shakes::kHeroDeath);
}

void PlayerScript::onPhysicsStep() {
    if (isDead || !isStarted) return;
    if (MainWeaponScript* main = mainWeaponScript.get(); main && main->Tick())
        if (eng::Animator* a = m_archerAnimator.get()) a->setTrigger("Shoot");
    // Asked again because the main weapon's tick may have ended the run or the hero.
    if (isDead || !isStarted) return;
    // Indexed, with the size read each time, so the loop survives a tick that leads to Setup
    // refilling the list.
    for (size_t i = 0; i < additionalWeapons.size(); ++i)
        if (WeaponBase* wb = additionalWeapons[i].get()) wb->Tick();
}

void PlayerScript::follow(PowerUpData* powerUp, const eng::Ref<eng::SceneObject>& effect) {
    eng::SceneObject* o = effect.get();
    const bool want = powerUp && powerUp->active();
    if (o && o->activeSelf() != want) o->setActive(want);
}

void PlayerScript::onUpdate() {
    follow(thunderPowerup, electricityAreaDmg);
    follow(shieldPowerup, shieldFX);
    follow(magnetPowerup, magnetEffect);
    const DragInputReceiver* d = inputReceiver.get();
    const bool slowed = d && d->slowdownTimeLeft() > 0;
    // Acting only on a change matters for the tint: SetSlowdownFx(false) paints the body white,
    // and doing so every frame would wipe out the boost colour.
    if (slowed != slowdownShown_) SetSlowdownFx(slowed);
}

void PlayerScript::tintBody(eng::Color c) {
    for (auto& r : vikingSRs)
        if (eng::SpriteRenderer* sr = r.get()) sr->setColor(c);
}

void PlayerScript::SetSlowdownFx(bool isSlowdown) {
    slowdownShown_ = isSlowdown;
    if (eng::SceneObject* fx = slowdownFX.get()) fx->setActive(isSlowdown);
    tintBody(isSlowdown ? kSlowdownTint : eng::Color::white());
}

void PlayerScript::StartFireFx() {
    tintBody(abilityBoostPowerupColor);
    if (eng::SceneObject* fx = fireFX.get()) fx->setActive(true);
}

void PlayerScript::StopFireFx() {
    tintBody(eng::Color::white());
    if (eng::SceneObject* fx = fireFX.get()) fx->setActive(false);
}

namespace {

// "Parent/Object/Child": enough of the way up to tell what it was.
std::string describe(const eng::SceneObject& o) {
    std::string name = o.name();
    // At most two parents are added, so a collider Body under Orc under Wave3 under Level reads
    // Wave3/Orc/Body, and a root object is just its own name.
    const eng::Transform* t = o.transform().parent();
    for (int up = 0; up < 2 && t; ++up, t = t->parent()) name = t->sceneObject().name() + "/" + name;
    return name;
}

}  // namespace

void PlayerScript::onTriggerEnter(eng::Collider2D& other) {
    const eng::SceneObject& o = other.sceneObject();
    const bool wasDead = isDead;
    if (o.compareTag(kEnemy)) {
        EnemyScript* enemy = o.getComponentInParent<EnemyScript>();
        if (!enemy || enemy->isDead || !enemy->damageOnTouch) return;
        DieIfCan();
        // Even when the shield kept the hero alive.
        if (enemy->killOnPlayerTouch) enemy->TakeDamage(enemy->maxHealth);
    } else if (o.compareTag(kEnemyBullet)) {
        if (!shieldActive()) DieIfCan();
    }
    // The change in isDead tells a real death from a shielded or refused one, and contacts after
    // death leave the first cause in place.
    if (isDead && !wasDead) killedBy = describe(o);
}

}  // namespace rs
