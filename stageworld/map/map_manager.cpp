/*
 * Scrolls an endless column of ground tiles and leads it from one biome to the next. onStart lays
 * three tiles and subscribes to the signals; onUpdate moves them down, and each tile that drops
 * out of view is parked or destroyed and replaced at the top. A stage change prepares a hidden
 * transition tile, which takes the next free place at the top instead of an ordinary one. The
 * biome change is announced only when that tile scrolls into view, while light and weather follow
 * on their own timer.
 */
#include "stageworld/map/map_manager.h"

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/task.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/random.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "stageworld/map/background.h"
#include "stageworld/map/biome.h"
#include "stageworld/shell/application_manager.h"

namespace sw {

eng::Signal<const Biome&>& MapManager::onBiomeChanged() {
    static eng::Signal<const Biome&> s;
    return s;
}

void MapManager::remapReferences(const eng::CloneMap& map) {
    map.remap(m_glow);
    map.remap(m_godRay);
    map.remap(m_rain);
    map.remap(m_snow);
    map.remap(m_backgroundParent);
}

CurrentStageTable* MapManager::table() const {
    ApplicationManager* app = ApplicationManager::instance();
    return app ? &app->content().stageTable : nullptr;
}

eng::Transform* MapManager::tileParent() {
    return m_backgroundParent ? &m_backgroundParent->transform() : &transform();
}

void MapManager::onCreate() { current = this; }

void MapManager::onStart() {
    // Without the application nothing is laid or subscribed, and m_started stays false, so
    // onUpdate does no scrolling.
    if (!ApplicationManager::isInitialized()) return;
    CurrentStageTable* t = table();
    m_currentBiome = t ? t->currentBiome() : nullptr;
    resetMap();
    m_tileGoneId = Background::onBackgroundDisapear().add([self = eng::Ref<MapManager>(this)](Background& b) {
        if (self) self->onTileGone(b);
    });
    if (t)
        m_stageChangedId = t->onStageChanged.add([self = eng::Ref<MapManager>(this)](const Stage* a, const Stage* b) {
            if (self) self->onStageChanged(a, b);
        });
    // Both effects start silent; in this class only lightSwap plays them.
    for (eng::ParticleSystem* p : {m_rain.get(), m_snow.get()})
        if (p) p->stop(true, true);
    m_started = true;
}

void MapManager::onDestroy() {
    // Another manager may have taken over as current by now, and its entry must stay.
    if (current.get() == this) current = nullptr;
    if (m_tileGoneId) Background::onBackgroundDisapear().remove(m_tileGoneId);
    if (m_stageChangedId)
        if (CurrentStageTable* t = table()) t->onStageChanged.remove(m_stageChangedId);
}

Background* MapManager::createTile(const Biome& biome, float y) {
    if (biome.backgrounds.empty()) return nullptr;
    // Drawn from the visual random stream, so the choice of ground does not disturb the gameplay
    // numbers.
    const std::string& name = biome.backgrounds[size_t(world().random().visual.range(0, int(biome.backgrounds.size())))];
    Background* b = nullptr;
    for (auto it = m_parked.begin(); it != m_parked.end(); ++it)
        if (auto* p = dynamic_cast<Background*>(it->get()); p && p->templateName == name) {
            b = p;
            // The erase invalidates the iterator, so the loop has to stop here; b already holds
            // the tile.
            m_parked.erase(it);
            break;
        }
    if (b) {
        // Moved before it is activated, so it does not wake at its old place below the view, where
        // it would report itself gone again.
        b->transform().setPosition({0, y, 0});
        b->sceneObject().setActive(true);
    } else {
        eng::SceneObject* t = GameAssets::find(world(), name);
        if (!t) return nullptr;
        eng::SceneObject& o = world().instantiate(*t, {0, y, 0}, eng::Quat{}, tileParent());
        b = o.getComponent<Background>();
        if (!b) b = &o.addComponent<Background>();
        // This name is what later lets a parked tile be matched to its template.
        b->templateName = name;
        ++m_tilesMade;
    }
    b->environment = m_environement;
    m_backgrounds.emplace_back(b);
    ++m_tilesPlaced;
    return b;
}

void MapManager::park(Background& tile) {
    // A transition tile is built for one pair of biomes, and a tile without a template name could
    // never be matched again, so neither is worth keeping.
    if (tile.isTransition || tile.templateName.empty()) {
        world().destroy(tile.sceneObject());
        return;
    }
    tile.sceneObject().setActive(false);
    m_parked.emplace_back(&tile);
}

void MapManager::resetMap() {
    for (auto& r : m_backgrounds)
        if (eng::Component* c = r.get()) world().destroy(c->sceneObject());
    m_backgrounds.clear();
    for (auto& r : m_parked)
        if (eng::Component* c = r.get()) world().destroy(c->sceneObject());
    m_parked.clear();
    m_backgrounds.reserve(8);
    m_parked.reserve(16);
    // With no biome the map stays empty after the old tiles are cleared.
    if (!m_currentBiome) return;
    if (eng::SpriteRenderer* g = m_glow.get()) {
        g->sceneObject().setActive(m_currentBiome->useGlow);
        g->setColor(m_currentBiome->glowColor);
    }
    if (eng::SceneObject* r = m_godRay.get()) r->setActive(m_currentBiome->useGodRay);
    if (eng::Camera* cam = eng::Camera::main(world())) cam->setBackgroundColor(m_currentBiome->backgroundColor);
    // Three tiles stand at 0, 1 and 2 spacings; onTileGone relies on this count when it places the
    // next one.
    for (int i = 0; i < 3; ++i) createTile(*m_currentBiome, float(i) * m_distBetweenBackgrounds);
}

void MapManager::onUpdate() {
    if (!m_started) return;
    const float dy = m_mapSpeed * m_speedMultiplier * world().time().deltaTime;
    for (auto& r : m_backgrounds)
        if (eng::Component* c = r.get()) c->transform().translate({0, -dy, 0});
}

void MapManager::onTileGone(Background& tile) {
    // The signal is static and shared by all worlds, so tiles of other worlds are heard here too.
    if (&tile.world() != &world()) return;
    // Read before parking, because createTile may pick this very tile again and move it.
    const float y = tile.transform().position().y;
    tile.onTransitionEnter.clear();
    std::erase_if(m_backgrounds, [&tile](const eng::Ref<eng::Component>& r) { return r.get() == &tile || !r; });
    park(tile);
    // Measured from the tile that left, so a late frame opens no gap: with spacing 22 and a tile
    // gone at -22.3, the others stand at -0.3 and 21.7 and the new one goes to 43.7.
    const float top = y + 3 * m_distBetweenBackgrounds;
    if (m_makeTransition) {
        if (auto* t = dynamic_cast<Background*>(m_transitionBackground.get())) {
            m_makeTransition = false;
            t->sceneObject().setActive(true);
            t->transform().setParent(tileParent(), false);
            t->transform().setPosition({0, top, 0});
            t->transform().setRotation(eng::Quat{});
            t->onTransitionEnter.add([self = eng::Ref<MapManager>(this)](Background& b) {
                if (self) self->onTransitionEntered(b);
            });
            m_backgrounds.emplace_back(t);
            // The tile now belongs to the scrolling list. Were it still held here, the next
            // ChangeEnvironement would destroy it while in use.
            m_transitionBackground = nullptr;
            return;
        }
    }
    if (m_currentBiome) createTile(*m_currentBiome, top);
}

void MapManager::onTransitionEntered(Background&) {
    // Announces the biome current at this moment, which is a newer one if another change was
    // requested while the tile was on its way.
    if (m_currentBiome) onBiomeChanged()(*m_currentBiome);
}

void MapManager::onStageChanged(const Stage*, const Stage* to) {
    if (to && to->m_biome) ChangeEnvironement(*to->m_biome);
}

// Keeps the address of the biome in m_currentBiome and in the routine, so the biome must outlive
// both.
void MapManager::ChangeEnvironement(const Biome& to) {
    const Biome* from = m_currentBiome;
    // A second change before the first was placed replaces the prepared tile.
    if (eng::Component* old = m_transitionBackground.get()) world().destroy(old->sceneObject());
    m_makeTransition = true;
    eng::SceneObject& tile = world().create("Transition_" + (from ? from->name : std::string()) + "_" + to.name,
                                            tileParent());
    // Kept inactive so that it neither shows nor updates until onTileGone gives it a place.
    tile.setActive(false);
    Background& b = tile.addComponent<Background>();
    b.isTransition = true;
    b.environment = m_environement;
    // With no earlier biome there is nothing to lead out of, and the tile holds only the part that
    // enters the new one.
    if (from)
        if (eng::SceneObject* t = GameAssets::find(world(), from->transitionFrom)) world().instantiate(*t, &tile.transform());
    if (eng::SceneObject* t = GameAssets::find(world(), to.transitionTo)) world().instantiate(*t, &tile.transform());
    m_transitionBackground = &b;
    // Stops the swap of an earlier change, so its late steps cannot set the weather of a biome
    // already replaced.
    stopRoutine(m_lightSwap);
    m_lightSwap = startRoutine(lightSwap(&to));
    // Set at once, though the old ground is still in view: the transition tile is placed first,
    // and the ordinary tiles after it must be of the new biome.
    m_currentBiome = &to;
}

void MapManager::ChangeEnvironement(int index) {
    CurrentStageTable* t = table();
    if (!t || index < 0 || index >= int(t->GetBiomes().size())) return;
    ChangeEnvironement(*t->GetBiomes()[size_t(index)]);
}

const Biome* MapManager::GetNextBiome(const Biome* b) const {
    CurrentStageTable* t = table();
    // The qualified name calls StageTable's own version, even if CurrentStageTable has one of the
    // same name.
    return t ? t->StageTable::NextBiome(b) : nullptr;
}

const Biome* MapManager::GetPreviousBiome(const Biome* b) const {
    CurrentStageTable* t = table();
    return t ? t->StageTable::PreviousBiome(b) : nullptr;
}

void MapManager::NextEnvironment() {
    if (const Biome* b = GetNextBiome(m_currentBiome)) ChangeEnvironement(*b);
}

void MapManager::PreviousEnvironment() {
    if (const Biome* b = GetPreviousBiome(m_currentBiome)) ChangeEnvironement(*b);
}

void MapManager::SetSpeedMultiplier(float factor) {
    // Eases from the value in force to the new factor over half a second; onUpdate reads it each
    // frame, so the scrolling changes smoothly.
    eng::tween::floatTo(world().tweens(), id(), [this] { return m_speedMultiplier; },
                        [this](float v) { m_speedMultiplier = v; }, factor, 0.5f);
}

// Waits 35 s, fades the glow and stops rain and snow, then 2 s later plays what the new biome
// uses. The timing does not depend on where the transition tile is.
eng::Task MapManager::lightSwap(const Biome* biome) {
    co_await eng::seconds(35);
    if (eng::SpriteRenderer* g = m_glow.get())
        eng::tween::colorTo(world().tweens(), g->id(), [g] { return g->color(); }, [g](eng::Color c) { g->setColor(c); },
                            g->color().withAlpha(0), 1);
    for (eng::ParticleSystem* p : {m_rain.get(), m_snow.get()})
        if (p) p->stop(true, false);
    co_await eng::seconds(2);
    // The references are fetched again after the wait, since the effects may have been destroyed
    // meanwhile.
    if (eng::ParticleSystem* p = m_rain.get(); p && biome->useRain) p->play();
    if (eng::ParticleSystem* p = m_snow.get(); p && biome->useSnow) p->play();
}

}  // namespace sw
