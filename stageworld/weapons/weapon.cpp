/*
 * Drives lists of cannons: set-up, ticking and teardown are passed down the list, and the level
 * decides which cannons are live. A level change is clamped, handed to upgradable components
 * beside the cannons, and then applied by the weapon's own UpdateLevel. The spread shot keeps one
 * list and switches pairs on and off, while the focus fuse refills its list from the group of the
 * current level. Entries are plain component references, so they are cast at use and empty ones
 * are skipped.
 */
#include "stageworld/weapons/weapon.h"

#include <algorithm>

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "stageworld/weapons/weapon_canon.h"

namespace sw {

// The owner is not copied, so a clone needs its own Setup.
AWeapon::AWeapon(const AWeapon& o)
    : eng::Component(o), m_canons(o.m_canons), damageMultiplier(o.damageMultiplier),
      cadencyMultiplier(o.cadencyMultiplier) {}

void AWeapon::remapReferences(const eng::CloneMap& map) {
    for (auto& c : m_canons) map.remap(c);
}

std::vector<AWeaponCanon*> AWeapon::canons() const {
    std::vector<AWeaponCanon*> out;
    for (const auto& c : m_canons)
        if (auto* canon = dynamic_cast<AWeaponCanon*>(c.get())) out.push_back(canon);
    return out;
}

void AWeapon::Setup(eng::SceneObject* owner) {
    m_owner = owner;
    for (const auto& c : m_canons)
        if (auto* canon = dynamic_cast<AWeaponCanon*>(c.get())) canon->Setup(this);
}

// The |= still calls Tick on the remaining cannons after one has fired. The index is checked
// against the current size, so a list that changes during a tick does not break the loop.
bool AWeapon::Tick() {
    bool fired = false;
    for (size_t i = 0; i < m_canons.size(); ++i)
        if (auto* canon = dynamic_cast<AWeaponCanon*>(m_canons[i].get())) fired |= canon->Tick();
    return fired;
}

// Two cannons of damage 2 and cadency 0.2 give 10 each, so 20 before the weapon's multipliers. A
// cadency of 0 is skipped to avoid dividing by it.
float AWeapon::dps() const {
    float sum = 0;
    for (const auto& c : m_canons)
        if (auto* canon = dynamic_cast<AWeaponCanon*>(c.get()))
            if (canon->cadency() > 0) sum += canon->damage() * canon->damageMultiplier / canon->cadency();
    return sum * damageMultiplier * cadencyMultiplier;
}

// The shots live under a separate parent in the world, so they would not go with the weapon's
// object.
void AWeapon::onDestroy() {
    for (const auto& c : m_canons)
        if (auto* canon = dynamic_cast<AWeaponCanon*>(c.get())) canon->FlushBullets();
}

void AUpgradableWeapon::setLevel(int level) {
    m_level = std::clamp(level, 0, maxLevel);
    // The check against this stops endless recursion when the weapon shares an object with a
    // cannon.
    for (const auto& c : m_canons)
        if (eng::Component* canon = c.get())
            for (const auto& comp : canon->sceneObject().components())
                if (auto* u = dynamic_cast<IUpgradable*>(comp.get()); u && u != this) u->setLevel(m_level);
    // Comes last because it may replace the cannon list walked above.
    UpdateLevel();
}

void AUpgradableWeapon::Setup(eng::SceneObject* owner) {
    AWeapon::Setup(owner);
    UpdateLevel();
}

// -------------------------------------------------------------- spread shot

void SpreadShotWeapon::Setup(eng::SceneObject* owner) {
    AUpgradableWeapon::Setup(owner);
    // Index 0 is the centre cannon, left on at level 0, when no side pair is open.
    if (!m_canons.empty())
        if (eng::Component* centre = m_canons[0].get()) centre->sceneObject().setActive(m_level == 0);
}

// Pair j sits at indexes 2j-1 and 2j: level 2 opens 1 to 4 and closes 5 to 10. A shorter list is
// accepted.
void SpreadShotWeapon::UpdateLevel() {
    for (int j = 1; j <= maxLevel; ++j)
        for (int i : {2 * j - 1, 2 * j}) {
            if (i >= int(m_canons.size())) continue;
            auto* canon = dynamic_cast<AWeaponCanon*>(m_canons[size_t(i)].get());
            if (!canon) continue;
            canon->sceneObject().setActive(j <= m_level);
            // Gives the side cannons one common timer so they start in step, replacing the start
            // delay a RegularCanon set in its Setup.
            canon->setFireTimer(m_fireTimer);
        }
}

float SpreadShotWeapon::GetDpsPerLevel(int l) const {
    auto* centre = m_canons.empty() ? nullptr : dynamic_cast<AWeaponCanon*>(m_canons[0].get());
    auto* side = m_canons.size() > 1 ? dynamic_cast<AWeaponCanon*>(m_canons[1].get()) : nullptr;
    // Side cannon 1 stands for them all: at 10 dps, level 3 gives 10 * 3 * 2 = 60.
    if (l <= 0) return centre ? centre->dps() : 0;
    return side ? side->dps() * float(l) * 2 : 0;
}

// --------------------------------------------------------------- focus fuse

void FocusFuseWeapon::remapReferences(const eng::CloneMap& map) {
    AWeapon::remapReferences(map);
    for (auto& g : m_levelCanonGroups) map.remap(g);
}

void FocusFuseWeapon::buildCanonList() {
    m_canons.clear();
    if (m_level < 0 || m_level >= int(m_levelCanonGroups.size())) return;
    eng::SceneObject* group = m_levelCanonGroups[size_t(m_level)].get();
    if (!group) return;
    std::vector<RegularCanon*> found;
    group->getComponentsInChildren<RegularCanon>(found, true);
    for (RegularCanon* c : found) m_canons.emplace_back(c);
}

void FocusFuseWeapon::onEnable() {
    if (m_canons.empty()) buildCanonList();
}

// Must not call AUpgradableWeapon::Setup: that runs UpdateLevel, which calls Setup again without
// end.
void FocusFuseWeapon::Setup(eng::SceneObject* owner) {
    if (m_canons.empty()) buildCanonList();
    // The list's own set-up; the level's group is already the one in use.
    AWeapon::Setup(owner);
}

// m_level is already the new one here, so the group to switch off is found from the first cannon
// of the old list.
void FocusFuseWeapon::UpdateLevel() {
    if (!m_canons.empty())
        if (eng::Component* first = m_canons.front().get())
            for (auto& g : m_levelCanonGroups)
                if (eng::SceneObject* group = g.get(); group && first->sceneObject().transform().isChildOf(group->transform()))
                    group->setActive(false);
    // Must precede the clear, which drops the weapon's references to these cannons.
    for (const auto& c : m_canons)
        if (auto* canon = dynamic_cast<AWeaponCanon*>(c.get())) canon->SmoothClear();
    m_canons.clear();
    if (m_level >= 0 && m_level < int(m_levelCanonGroups.size()))
        if (eng::SceneObject* group = m_levelCanonGroups[size_t(m_level)].get()) group->setActive(true);
    // The list is empty now, so Setup refills it from the new group and keeps the same owner.
    Setup(owner());
}

float FocusFuseWeapon::GetDpsPerLevel(int l) const {
    if (l < 0 || l >= int(m_levelCanonGroups.size())) return 0;
    eng::SceneObject* group = m_levelCanonGroups[size_t(l)].get();
    if (!group) return 0;
    std::vector<RegularCanon*> found;
    group->getComponentsInChildren<RegularCanon>(found, true);
    float sum = 0;
    for (RegularCanon* c : found) sum += c->dps();
    return sum;
}

}  // namespace sw
