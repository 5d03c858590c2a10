/*
 * Carries a pickup from its drop to its reward. On creation the base finds its body and renderer,
 * and the kinds with a choice draw their type; at start it is thrown in a random direction.
 * Contact with a magnet switches it from falling to chasing, and contact with a living player
 * calls the kind's Collect, counts it and destroys it.
 */
#include "stageworld/pickups/collectible.h"

#include "engine/math/mathf.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "stageworld/common/layers.h"
#include "stageworld/player/player.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

namespace {
// Null without an application manager, in which case pickups work but are not counted.
StageStats* stats() {
    ApplicationManager* a = ApplicationManager::instance();
    return a ? &a->content().stats : nullptr;
}
}  // namespace

void Collectible::remapReferences(const eng::CloneMap& map) {
    map.remap(m_renderer);
    map.remap(m_rigidbody);
}

void Collectible::onCreate() {
    if (!m_rigidbody) m_rigidbody = sceneObject().getComponent<eng::Body2D>();
    if (!m_renderer) m_renderer = sceneObject().getComponentInChildren<eng::SpriteRenderer>(true);
    if (StageStats* s = stats()) ++s->pickupsSpawned;
}

void Collectible::onStart() {
    eng::Random& random = world().random().gameplay;
    // The upper bound is exclusive, so the angle is a whole number from -225 to 44.
    const float angle = float(random.range(-225, 45));
    // A start speed of 4 varies between about 3.6 and 4.4, so drops from one spot spread out.
    const float speed = m_startSpeed * random.range(0.9f, 1.1f);
    if (eng::Body2D* b = m_rigidbody.get()) {
        b->velocity = eng::mathf::direction(angle) * speed;
        b->gravityScale = m_gravityScale;
    }
}

void Collectible::onUpdate() {
    // A pickup that falls this far is lost and does not count as taken.
    if (transform().position().y < -8) {
        world().destroy(sceneObject());
        return;
    }
    if (eng::SceneObject* t = m_target.get())
        if (eng::Body2D* b = m_rigidbody.get()) {
            const eng::Vec3 d = t->transform().position() - transform().position();
            // Speed is ten times the gap, set anew each update: 0.5 units away gives 5 units per
            // second, slowing as it closes in on a moving target.
            b->velocity = eng::Vec2{d.x, d.y} * 10;
        }
}

void Collectible::onTriggerEnter(eng::Collider2D& other) {
    if (m_collected) return;
    eng::SceneObject& o = other.sceneObject();
    if (o.compareTag(eng::Tag(tags::kPlayer))) {
        Player* p = o.getComponentInParent<Player>();
        // A dead player collects nothing and the pickup stays in play.
        if (!p || p->isDead()) return;
        // Set before the reward is given, so another contact before the object is gone cannot pay
        // twice.
        m_collected = true;
        Collect(*p);
        if (StageStats* s = stats()) ++s->pickupsTaken;
        world().destroy(sceneObject());
    } else if (o.compareTag(eng::Tag(tags::kMagnet))) {
        // Without gravity the pull alone decides the path.
        if (eng::Body2D* b = m_rigidbody.get()) b->gravityScale = 0;
        m_target = &o;
    }
}

void Money::Collect(Player& p) { p.GiveMoney(value()); }
void Diamond::Collect(Player& p) { p.GiveDiamond(value()); }
void LifeCollectible::Collect(Player& p) { p.Heal(); }

void PowerUpCollectible::onCreate() {
    // The base must run first, since it finds the renderer that receives the sprite below.
    Collectible::onCreate();
    // With no types to choose from, the default type, duration and sprite stay.
    if (m_availableTypes.empty()) return;
    m_type = m_availableTypes[size_t(world().random().gameplay.range(0, int(m_availableTypes.size())))];
    eng::Log::info("TYPE : " + std::string(powerUpName(m_type)));
    if (const ApplicationManager* a = ApplicationManager::instance()) {
        // The table's duration stands for a life potion or a value of zero. Any other is replaced
        // by base time plus upgrade level, so a base of 5 at level 3 lasts 8.
        const auto& durations = a->config().game.playerSettings.powerUpDurations;
        if (size_t(m_type) < durations.size()) m_duration = durations[size_t(m_type)];
        // The kinds the upgrades panel sells last as long as their card says.
        if (m_type != PowerUpType::LifePotion && m_duration > 0)
            m_duration = float(a->config().game.basePowerUpTime + a->datas().GetPowerUpLevel(int(m_type)));
        const auto& sprites = a->assets().powerUpSprites;
        if (eng::SpriteRenderer* r = m_renderer.get(); r && size_t(m_type) < sprites.size())
            r->setSprite(eng::SpriteLibrary::shared().find(sprites[size_t(m_type)]));
    }
}

void PowerUpCollectible::Collect(Player& p) { p.GetPowerUp(m_type, m_duration); }

void PlayerWeaponUpgrade::onCreate() {
    Collectible::onCreate();
    if (m_availableTypes.empty()) return;
    m_weaponType = m_availableTypes[size_t(world().random().gameplay.range(0, int(m_availableTypes.size())))];
    // A weapon id without a sprite entry keeps the template's picture.
    if (eng::SpriteRenderer* r = m_renderer.get(); r && size_t(m_weaponType) < m_typeSprites.size())
        r->setSprite(eng::SpriteLibrary::shared().find(m_typeSprites[size_t(m_weaponType)]));
}

void PlayerWeaponUpgrade::Collect(Player& p) { p.UpgradeWeapon(m_weaponType); }

}  // namespace sw
