/*
 * Keeps one sprite material in step with the component's fields, whether a sprite renderer or an
 * interface image holds that material. Creation finds the holder, makes or clones the material,
 * builds the tile table in tile mode and then pushes the fields through OnValidate(). After that,
 * changes arrive in two ways: setters write to the material at once, while the float mirrors are
 * compared each late update with the values last applied. Code that writes a mirror together with
 * its field must also record the applied value, or the late update pushes everything again.
 */
#include "util/sprite_renderer_extended.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/scene_object.h"
#include "engine/services/log.h"
#include "engine/ui/image.h"

namespace rs {
namespace {

constexpr const char* kMainTex = "_MainTex";
constexpr const char* kSecondaryTex = "_SecondaryTex";

// Columns or rows of a sheet: (size + gap - offset) div (cell + gap), none for an empty stride.
int cellsAlong(int size, int offset, int cell, int gap) {
    // The last cell needs no gap after it, so one gap is added to the size before dividing. With
    // size 100, offset 0, cell 32 and gap 2, 102 / 34 gives 3 cells, while 100 / 34 would lose the
    // last one.
    const int stride = cell + gap;
    if (stride <= 0) return 0;
    const int n = (size + gap - offset) / stride;
    return n > 0 ? n : 0;
}

}  // namespace

void SpriteRendererExtended::remapReferences(const eng::CloneMap& map) {
    map.remap(m_renderer);
    map.remap(m_image);
}

bool SpriteRendererExtended::hasRenderer() const { return m_renderer || m_image; }

const eng::Sprite* SpriteRendererExtended::sprite() const {
    // The sprite renderer wins when both references are set; material() and setMaterial() use the
    // same order, so all three address the same holder.
    if (const eng::SpriteRenderer* r = m_renderer.get()) return r->sprite();
    if (const eng::ui::Image* i = m_image.get()) return i->resolvedSprite();
    return nullptr;
}

eng::SpriteMaterialPtr SpriteRendererExtended::material() const {
    if (const eng::SpriteRenderer* r = m_renderer.get()) return r->material();
    if (const eng::ui::Image* i = m_image.get()) return i->material();
    return nullptr;
}

void SpriteRendererExtended::setMaterial(eng::SpriteMaterialPtr m) {
    // Only one branch runs, so the pointer is moved from once at most.
    if (eng::SpriteRenderer* r = m_renderer.get()) r->setMaterial(std::move(m));
    else if (eng::ui::Image* i = m_image.get()) i->setMaterial(std::move(m));
    else eng::Log::error("No renderer shared material");
}

// False when there is no material, so onDestroy() does not reach the error branch of setMaterial()
// on an object without a renderer.
bool SpriteRendererExtended::ownsMaterial() const {
    const eng::SpriteMaterialPtr m = material();
    return m && (m->defaultMaterial() == 1 || m_instantiateMaterialOnAwake);
}

void SpriteRendererExtended::onCreate() {
    // A reference set beforehand is kept. The search runs only when both are empty, and the image
    // is tried only after the sprite renderer is not found.
    if (!hasRenderer()) {
        m_renderer = sceneObject().getComponent<eng::SpriteRenderer>();
        if (!m_renderer) m_image = sceneObject().getComponent<eng::ui::Image>();
    }
    setup();
}

void SpriteRendererExtended::setup() {
    if (!hasRenderer()) return;
    eng::SpriteMaterialPtr m = material();
    if (!m) {
        createDefaultMaterial();
    } else if (identity() != m_instanceID && (m->defaultMaterial() == 1 || m_instantiateMaterialOnAwake)) {
        // A clone of a template: its material is this object's own from now on.
        setMaterial(m->clone());
    }
    // Comes after the material step because it pushes the cell scale to that material, and before
    // OnValidate(), which picks the cell from the table when there is one.
    if (m_textureMode == TextureMode::TileSet) buildTileTable();
    OnValidate();
}

void SpriteRendererExtended::createDefaultMaterial() {
    eng::SpriteMaterialPtr m = eng::SpriteMaterial::create(eng::SpriteMaterial::kShaderName);
    if (!m) return;
    m->setName(k_defaultMaterialName);
    // This mark is what ownsMaterial() later reads to release the material in onDestroy().
    m->setDefaultMaterial(1);
    setMaterial(std::move(m));
}

void SpriteRendererExtended::buildTileTable() {
    const eng::Sprite* s = sprite();
    // Leaves before the divisions by width and height; the previous table and scale stay as they
    // are.
    if (!s || s->width <= 0 || s->height <= 0) return;
    const int w = s->width, h = s->height;
    const int columns = cellsAlong(w, m_tileOffset.x, m_tileSize.x, m_tileSpacing.x);
    const int rows = cellsAlong(h, m_tileOffset.y, m_tileSize.y, m_tileSpacing.y);
    tilesOffsets.assign(static_cast<size_t>(rows * columns), {0, 0});
    tilesScale = {float(m_tileSize.x) / float(w), float(m_tileSize.y) / float(h)};
    // Rows count from the top of the sheet while the offset is measured from the bottom, hence the
    // 1 - ... term. On a 64x64 sheet of 32x32 cells without gaps, row 0 gets y 0.5 and row 1 gets
    // y 0; column 1 gets x 0.5.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            tilesOffsets[static_cast<size_t>(r * columns + c)] = {
                float(m_tileOffset.x + (m_tileSize.x + m_tileSpacing.x) * c) / float(w),
                1 - float(m_tileSize.y + m_tileOffset.y + (m_tileSize.y + m_tileSpacing.y) * r) / float(h)};
    // The scale is the same for every cell, so it is pushed once here and selectTile() changes
    // only the offset.
    if (eng::SpriteMaterialPtr m = material()) m->setTextureScale(kMainTex, tilesScale);
}

// An empty table (a sheet smaller than one cell) keeps the current cell.
void SpriteRendererExtended::selectTile(int index) {
    const int n = static_cast<int>(tilesOffsets.size());
    if (n == 0) return;
    // An index past the end wraps round: with 4 cells, index 6 picks cell 2.
    int i = index % n;
    if (i < 0) i += n - 1;
    offsetBuf = tilesOffsets[static_cast<size_t>(i)];
    if (eng::SpriteMaterialPtr m = material()) m->setTextureOffset(kMainTex, offsetBuf);
}

// Works out a single cell straight from the sheet's measures, for when no table has been built. It
// pushes the scale as well as the offset, since buildTileTable() may not have done so. The offset
// formula must match the one there.
void SpriteRendererExtended::previewTile(int index) {
    const eng::Sprite* s = sprite();
    if (!s || m_tileSize.x == 0 || m_tileSize.y == 0 || s->width <= 0 || s->height <= 0) return;
    const int columns = cellsAlong(s->width, m_tileOffset.x, m_tileSize.x, m_tileSpacing.x);
    // Guards the division below.
    if (columns == 0) return;
    // With 4 columns, index 5 falls in row 1, column 1.
    const int r = index / columns;
    const int c = index - r * columns;
    const float w = float(s->width), h = float(s->height);
    offsetBuf = {float(m_tileOffset.x + (m_tileSize.x + m_tileSpacing.x) * c) / w,
                 1 - float(m_tileSize.y + m_tileOffset.y + (m_tileSize.y + m_tileSpacing.y) * r) / h};
    tilingBuf = {float(m_tileSize.x) / w, float(m_tileSize.y) / h};
    if (eng::SpriteMaterialPtr m = material()) {
        m->setTextureOffset(kMainTex, offsetBuf);
        m->setTextureScale(kMainTex, tilingBuf);
    }
}

void SpriteRendererExtended::pushMask(eng::SpriteMaterial& m) {
    // A linked mask reads the main tiling back from the material, so callers push the main
    // texture's values before calling this.
    const eng::TextureTiling t =
        m_linkWithPrimary ? m.mainTiling() : eng::TextureTiling{m_secondaryOffset, m_secondaryTiling};
    m.setSecondaryTiling(t);
    m.setSecondaryColor(m_secondaryColor);
}

void SpriteRendererExtended::OnValidate() {
    if (!hasRenderer()) return;
    if (!material()) setup();
    eng::SpriteMaterialPtr m = material();
    if (!m) return;
    m->setPixelSnap(m_pixelPerfect);
    m->setSecondaryEnabled(m_secondarySprite != nullptr);
    if (sprite()) {
        if (m_textureMode == TextureMode::TileSet) {
            // Here the integer index is the source and the float mirror follows;
            // OnDidApplyAnimationProperties() copies the other way.
            m_tileIdx = float(m_tileIndex);
            if (!tilesOffsets.empty()) selectTile(m_tileIndex);
            else previewTile(m_tileIndex);
        } else {
            m->setMainTiling({m_primaryOffset, m_primaryTiling});
        }
    }
    m->setSecondaryTexture(m_secondarySprite);
    if (m_secondarySprite) {
        pushMask(*m);
        m->setFusionMode(m_fusionMode);
        m_fusionModeValue = float(static_cast<int>(m_fusionMode));
    }
    // Marks the mirrors as applied, so the next late update does not push them again.
    appliedTileIdx_ = m_tileIdx;
    appliedFusionValue_ = m_fusionModeValue;
}

void SpriteRendererExtended::OnDidApplyAnimationProperties() {
    eng::SpriteMaterialPtr m = material();
    if (!m) return;
    if (sprite()) {
        if (m_textureMode == TextureMode::TileSet) {
            // The cast drops the fraction, so a tween from 2 to 3 shows cell 2 until it reaches 3.
            m_tileIndex = static_cast<int>(m_tileIdx);
            selectTile(m_tileIndex);
        } else {
            m->setMainTiling({m_primaryOffset, m_primaryTiling});
        }
    }
    if (m_secondarySprite) {
        pushMask(*m);
        const int mode = static_cast<int>(m_fusionModeValue);
        // The range is checked before the cast to the enum; a value outside it leaves the current
        // mode in place.
        if (mode != static_cast<int>(m_fusionMode) && mode >= 0 && mode < eng::kFusionModeCount) {
            m_fusionMode = static_cast<FusionMode>(mode);
            m->setFusionMode(m_fusionMode);
        }
    }
    // Recorded even when the mode was rejected, so a bad value is not retried each frame. Without
    // a material the early return skips this, and the change stays pending.
    appliedTileIdx_ = m_tileIdx;
    appliedFusionValue_ = m_fusionModeValue;
}

void SpriteRendererExtended::onLateUpdate() {
    // Exact float comparison works because the applied values are plain copies of the mirrors.
    if (m_tileIdx != appliedTileIdx_ || m_fusionModeValue != appliedFusionValue_) OnDidApplyAnimationProperties();
}

// Only what this component made or copied: a material shared by hand stays
// with whoever else holds it.
void SpriteRendererExtended::onDestroy() {
    if (ownsMaterial()) setMaterial(nullptr);
}

// As in the other setters, the field is stored even without a material, and OnValidate() can push
// it later.
void SpriteRendererExtended::setOffset(eng::Vec2 v) {
    m_primaryOffset = v;
    if (eng::SpriteMaterialPtr m = material()) m->setTextureOffset(kMainTex, v);
}

void SpriteRendererExtended::setTiling(eng::Vec2 v) {
    m_primaryTiling = v;
    if (eng::SpriteMaterialPtr m = material()) m->setTextureScale(kMainTex, v);
}

void SpriteRendererExtended::setTileIndex(int index) {
    m_tileIndex = index;
    m_tileIdx = float(index);
    // Setting mirror and applied value together keeps onLateUpdate() from selecting the same cell
    // twice.
    appliedTileIdx_ = m_tileIdx;
    if (!tilesOffsets.empty()) selectTile(index);
    else previewTile(index);
}

void SpriteRendererExtended::setMask(const eng::Sprite* s) {
    // The sprite is held as a plain pointer and used again by OnValidate(), so it must outlive its
    // use as a mask.
    m_secondarySprite = s;
    if (eng::SpriteMaterialPtr m = material()) {
        m->setTexture(kSecondaryTex, s);
        m->setSecondaryEnabled(s != nullptr);
    }
}

void SpriteRendererExtended::setMaskColor(eng::Color c) {
    m_secondaryColor = c;
    if (eng::SpriteMaterialPtr m = material()) m->setColor("_SecondaryColor", c);
}

void SpriteRendererExtended::setFusionMode(FusionMode mode) {
    m_fusionMode = mode;
    m_fusionModeValue = float(static_cast<int>(mode));
    appliedFusionValue_ = m_fusionModeValue;
    if (eng::SpriteMaterialPtr m = material()) m->setInt("_FusionMode", static_cast<int>(mode));
}

void SpriteRendererExtended::setMaskOffset(eng::Vec2 v) {
    // While m_linkWithPrimary is set, the next pushMask() replaces this offset on the material
    // with the main texture's.
    m_secondaryOffset = v;
    if (eng::SpriteMaterialPtr m = material()) m->setTextureOffset(kSecondaryTex, v);
}

void SpriteRendererExtended::setMaskTiling(eng::Vec2 v) {
    m_secondaryTiling = v;
    if (eng::SpriteMaterialPtr m = material()) m->setTextureScale(kSecondaryTex, v);
}

}  // namespace rs
