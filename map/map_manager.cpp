/*
 * Keeps a stack of background tiles over the camera's view and moves it to make the map scroll.
 * Each frame onUpdate takes away at most one tile below the view, fills up past the top and then
 * scrolls. The list runs from lowest to highest tile; removal at the front and stacking at the
 * back both depend on that order. Template copies that leave the view wait in pool_ for reuse.
 * UpdateCurrentBiome changes only the biome and its overlays, and the tiles follow at the next
 * fill that needs one.
 */
#include "map/map_manager.h"

#include <string>

#include "core/config.h"
#include "core/int_variable.h"
#include "core/level_definition.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"
#include "engine/services/random.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweens.h"
#include "map/background.h"
#include "map/biome.h"
#include "map/decor_randomizer.h"
#include "map/fade_script.h"
#include "map/parents.h"

namespace rs {

void CMapManager::onStart() { UpdateCurrentBiome(true); }

eng::Camera* CMapManager::viewCamera() {
    if (eng::Camera* c = camera.get()) return c;
    return eng::Camera::main(world());
}

void CMapManager::onUpdate() {
    if (eng::Camera* cam = viewCamera()) {
        const float camY = cam->transform().position().y;
        const float half = cam->orthographicSize();
        // Removal comes before the fill, so a tile parked now can be taken from the pool in the
        // same frame.
        removeScrolledOut(camY - half - backgroundFillPadding);
        fill(camY - half, camY + half);
    }
    scroll(GetScrollSpeed() * world().time().deltaTime);
}

void CMapManager::removeScrolledOut(float limit) {
    if (backgrounds.empty()) return;
    Background* lowest = backgrounds.front().get();
    // The position is the tile's centre, so half the size up is its top edge. With a limit of -15,
    // a tile of size 15 goes once its centre is below -22.5. A reference that no longer resolves
    // falls through and is erased without recycling.
    if (lowest && lowest->transform().position().y + lowest->size * 0.5f >= limit) return;
    backgrounds.erase(backgrounds.begin());
    if (lowest) recycle(*lowest);
}

void CMapManager::fill(float viewBottom, float viewTop) {
    const float limit = viewTop + backgroundFillPadding;
    while (true) {
        if (!backgrounds.empty()) {
            const Background* top = backgrounds.back().get();
            // The cap ends the loop even when added tiles never reach the limit, as with a size of
            // 0.
            if (static_cast<int>(backgrounds.size()) >= kMaxTiles) return;
            if (top && top->transform().position().y + top->size * 0.5f >= limit) return;
        }
        // A change of biome gets a single transition tile, because lastBackgroundBiome catches up
        // right after it is added and the next pass sees equal biomes.
        const bool single = !lastBackgroundBiome || lastBackgroundBiome == currentBiome;
        Background* added = single ? addSingleTile(viewBottom) : addTransitionTile(viewBottom);
        if (!added) return;  // nothing to build from: try again next frame
        lastBackgroundBiome = currentBiome;
    }
}

Background* CMapManager::addSingleTile(float viewBottom) {
    if (warnedNoTiles_) return nullptr;  // reported once; a new biome tries again
    if (!currentBiome || currentBiome->backgrounds.empty()) {
        if (!warnedNoTiles_) eng::Log::error("Map: the current biome has no background tiles");
        warnedNoTiles_ = true;
        return nullptr;
    }
    const auto& names = currentBiome->backgrounds;
    // The draw excludes the last entry (it is only used when it is the only one).
    const int index = world().random().visual.range(0, static_cast<int>(names.size()) - 1);
    const eng::SceneObject* tileTemplate = world().templates().get(names[static_cast<size_t>(index)]);
    if (!tileTemplate) {
        // Stops the lookup from being repeated every frame until the biome changes.
        warnedNoTiles_ = true;
        return nullptr;
    }
    Background* tile = takeTile(*tileTemplate, viewBottom);
    // The position set in takeTile is provisional; stack moves the tile onto the current top one.
    if (tile) stack(*tile, viewBottom);
    return tile;
}

Background* CMapManager::takeTile(const eng::SceneObject& tileTemplate, float viewBottom) {
    for (size_t i = 0; i < pool_.size(); ++i) {
        Background* tile = pool_[i].get();
        // Tiles are matched by the template's address, not its name. References that no longer
        // resolve are skipped and stay in the pool.
        if (!tile || tile->source != &tileTemplate) continue;
        pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(i));
        tile->transform().setLocalPosition({0, viewBottom, 0});
        tile->sceneObject().setActive(true);
        // A reused tile gets fresh decor, as a new copy would.
        decorScratch_.clear();
        tile->sceneObject().getComponentsInChildren<DecorRandomizer>(decorScratch_, true);
        // Reroll and not Randomize, since the decor still carries the shifts and hidden pieces of
        // its last placement.
        for (DecorRandomizer* d : decorScratch_) d->Reroll();
        return tile;
    }
    eng::SceneObject* parent = backgroundParent.get();
    eng::SceneObject& copy =
        world().instantiate(tileTemplate, {0, viewBottom, 0}, {}, parent ? &parent->transform() : nullptr);
    Background* tile = copy.getComponent<Background>();
    if (!tile) {
        eng::Log::error("Map: tile template '" + tileTemplate.name() + "' has no Background");
        world().destroy(copy);
        // Without the flag the same template would be copied and destroyed again every frame.
        warnedNoTiles_ = true;
        return nullptr;
    }
    // recycle pools only tiles with a source, and takeTile finds them by it.
    tile->source = &tileTemplate;
    return tile;
}

// Builds a tile from one piece of the biome being left and one of the biome being entered. A piece
// with no name or no template is left out and the tile is stacked all the same.
// lastBackgroundBiome must be set, which fill ensures by taking the single-tile path when it is
// null.
Background* CMapManager::addTransitionTile(float viewBottom) {
    const Biome* from = lastBackgroundBiome;
    const Biome* to = currentBiome;
    if (!to) return nullptr;
    eng::SceneObject* parent = backgroundParent.get();
    eng::SceneObject& object =
        world().create("Transition_" + from->name() + "_" + to->name(), parent ? &parent->transform() : nullptr);
    object.transform().setLocalPosition({0, viewBottom, 0});
    Background& tile = object.addComponent<Background>();
    tile.isTransition = true;
    auto piece = [&](const std::string& name) {
        if (name.empty()) return;
        if (const eng::SceneObject* t = world().templates().get(name)) world().instantiate(*t, &object.transform());
    };
    piece(from->transitionFrom);
    piece(to->transitionTo);
    stack(tile, viewBottom);
    return &tile;
}

void CMapManager::stack(Background& tile, float viewBottom) {
    if (!backgrounds.empty()) {
        if (const Background* top = backgrounds.back().get()) {
            // Centres lie half of each height apart: a top tile at y 10 and a new one, both of
            // size 15, give 10 + 7.5 + 7.5 = 25.
            const float y = top->transform().position().y + top->size * 0.5f + tile.size * 0.5f;
            tile.transform().setPosition({0, y, 0});
        }
    } else {
        // The first tile is centred on the bottom edge of the view, and later ones build up from
        // there.
        tile.transform().setPosition({0, viewBottom, 0});
    }
    backgrounds.emplace_back(&tile);
    pool_.reserve(backgrounds.size() + pool_.size());  // room to park every tile there is: recycling never allocates
}

void CMapManager::recycle(Background& tile) {
    // A transition tile belongs to one pair of biomes, and a tile without a source could not be
    // matched in takeTile, so neither is pooled.
    if (tile.isTransition || !tile.source) {
        world().destroy(tile.sceneObject());
        return;
    }
    tile.sceneObject().setActive(false);
    pool_.emplace_back(&tile);
}

void CMapManager::scroll(float dy) {
    if (dy == 0) return;
    for (const eng::Ref<Background>& ref : backgrounds)
        if (Background* tile = ref.get()) {
            eng::Vec3 p = tile->transform().position();
            tile->transform().setPosition({p.x, p.y - dy, p.z});
        }
    Parents* parents = Parents::instance.get();
    if (!parents || !parents->movableEntities) return;
    for (eng::Transform* child : parents->movableEntities->children()) {
        if (!child->sceneObject().activeInHierarchy()) continue;
        // Entities move by local position and tiles by world position, so the two stay in step as
        // long as the container is neither scaled nor rotated.
        eng::Vec3 p = child->localPosition();
        child->setLocalPosition({p.x, p.y - dy, p.z});
    }
}

void CMapManager::tweenSpeedTo(float target) {
    // Stop and resume can follow each other mid-glide: only the newest one steers.
    if (speedTween_.active()) speedTween_.kill(false);
    // Starts from the current multiplier: a Resume that arrives when a stop has reached 0.4 climbs
    // from 0.4 to 1.
    speedTween_ = eng::tween::floatTo(
                      world().tweens(), id(), [this] { return scrollingSpeedMul; },
                      [this](float v) { scrollingSpeedMul = v; }, target, kSpeedChangeSeconds)
                      .ease(eng::Ease::OutSine);
}

void CMapManager::Stop() {
    if (isStopped) return;
    // The flag flips at once while the speed still glides down, so the map keeps moving for a
    // moment after isStopped is true.
    isStopped = true;
    tweenSpeedTo(0);
}

void CMapManager::Resume() {
    if (!isStopped) return;
    isStopped = false;
    tweenSpeedTo(1);
}

// True only when the biome really changed. A missing definition and an unchanged biome both give
// false and leave the overlays as they are.
bool CMapManager::UpdateCurrentBiome(bool fadeGlowInstant) {
    const LevelDefinition* def =
        config && currentLevel ? config->GetLevelDefiniton(currentLevel->Value, false) : nullptr;
    if (!def || !def->biome) {
        eng::Log::error("Map: no level definition with a biome for level " +
                        std::to_string(currentLevel ? currentLevel->Value : 0));
        return false;
    }
    const Biome* biome = def->biome;
    if (biome == currentBiome) return false;
    currentBiome = biome;
    warnedNoTiles_ = false;
    // The overlay in fade follows useGlow and takes the level's colour from the biome's list; the
    // one in glow follows useGodRay and returns to its own remembered colour.
    if (FadeScript* f = fade.get()) {
        if (!biome->useGlow)
            f->FadeOut();
        else
            f->Fade(biome->GetGlowColor(def->glowColorIndex), fadeGlowInstant);
    }
    if (FadeScript* g = glow.get()) {
        if (!biome->useGodRay)
            g->FadeOut();
        else
            g->Fade(std::nullopt, fadeGlowInstant);
    }
    if (eng::ParticleSystem* r = rain.get()) {
        if (biome->useRain)
            r->play(false);
        else
            r->stop(false);
    }
    if (eng::ParticleSystem* s = snow.get()) {
        if (biome->useSnow)
            s->play(true);
        else
            s->stop(true);
    }
    return true;
}

}  // namespace rs
