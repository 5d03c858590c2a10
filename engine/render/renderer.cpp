/*
 * Turns draw items into SDL geometry in two stages. renderWorld lets the enabled renderables fill
 * list_, then drawList walks the sorted items, adds four vertices and six indices per quad, and
 * calls flush when the next item cannot join the running batch. flush fetches the GPU copy through
 * gpuTexture, which mirrors each Texture by id in gpu_. Pruning runs in drawList, so a copy can
 * outlive its Texture until the next draw.
 */
#include "engine/render/renderer.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"

namespace eng {

namespace {
Uint8 byteOf(float v) {
    float c = v < 0 ? 0 : (v > 1 ? 1 : v);
    // Rounds to nearest after clamping: 0.5 becomes 127.5 and then 128, and 1.7 becomes 255.
    return Uint8(std::lround(c * 255.0f));
}

SDL_BlendMode sdlBlend(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool isSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The rectangles of two unclipped items are not compared, so leftover values there do not split a
// batch.
bool sameClip(const DrawItem& a, const DrawItem& b) {
    if (a.clipped != b.clipped) return false;
    return !a.clipped || a.clip == b.clip;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target), snap_(isSoftware(target)) {}

Renderer::~Renderer() { dropGpuTextures(); }

// Call this while the old target still exists, because destroying an SDL renderer frees its
// textures too. Snapping is chosen afresh here, so an earlier setSnapToPixels does not survive a
// change of target.
void Renderer::setTarget(SDL_Renderer* target) {
    if (target == target_) return;
    dropGpuTextures();
    target_ = target;
    snap_ = isSoftware(target);
}

void Renderer::dropGpuTextures() {
    if (target_)
        for (auto& [id, g] : gpu_) SDL_DestroyTexture(g.texture);
    gpu_.clear();
}

void Renderer::pruneGpuTextures() {
    for (auto it = gpu_.begin(); it != gpu_.end();) {
        // The map holds only a weak pointer and keeps nothing alive; its expiry is the cue to free
        // the copy.
        if (it->second.lifetime.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = gpu_.erase(it);
        } else {
            ++it;
        }
    }
}

Vec2 Renderer::outputSize() const {
    int w = 0, h = 0;
    if (target_) SDL_GetRendererOutputSize(target_, &w, &h);
    return {float(w), float(h)};
}

SDL_Texture* Renderer::gpuTexture(const Texture& t) {
    GpuTexture& g = gpu_[t.id()];
    if (g.texture && g.version == t.version()) return g.texture;
    // An SDL texture cannot be resized, so a new size needs a new texture, while an equal size
    // only has its pixels replaced below.
    if (g.texture && (g.width != t.width() || g.height != t.height())) {
        SDL_DestroyTexture(g.texture);
        g.texture = nullptr;
    }
    if (!g.texture) {
        g.texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
        if (!g.texture) {
            Log::error(std::string("Renderer: cannot create texture: ") + SDL_GetError());
            // The lookup above already inserted an entry. Removing it keeps null textures out of
            // gpu_ and lets the next use try again; g dangles from here on.
            gpu_.erase(t.id());
            return nullptr;
        }
        SDL_SetTextureScaleMode(g.texture, SDL_ScaleModeLinear);
        g.width = t.width();
        g.height = t.height();
        g.lifetime = t.lifetime();
    }
    SDL_UpdateTexture(g.texture, nullptr, t.image().pixels.data(), t.width() * 4);
    g.version = t.version();
    ++stats_.uploads;
    return g.texture;
}

void Renderer::renderWorld(World& world) {
    Camera* cam = Camera::main(world);
    CameraView view;
    if (cam) view = cam->view();
    list_.clear();
    // Set before collecting so that renderables see the real output size; drawList sets it again
    // for callers that bring their own list.
    view.screen = outputSize();
    renderables_.clear();
    world.findAll(renderables_);
    for (Renderable* r : renderables_)
        if (r->enabled()) r->collect(list_, view);
    drawList(list_, view, cam ? cam->backgroundColor() : Color::black());
}

void Renderer::flush(const Texture* texture, BlendMode blend, const DrawItem* clipFrom) {
    if (indices_.empty()) return;
    SDL_Texture* t = texture ? gpuTexture(*texture) : nullptr;
    if (clipFrom && clipFrom->clipped) {
        SDL_Rect r{int(std::floor(clipFrom->clip.x)), int(std::floor(clipFrom->clip.y)),
                   int(std::ceil(clipFrom->clip.width)), int(std::ceil(clipFrom->clip.height))};
        SDL_RenderSetClipRect(target_, &r);
    } else {
        SDL_RenderSetClipRect(target_, nullptr);
    }
    if (t) SDL_SetTextureBlendMode(t, sdlBlend(blend));
    // SDL takes the blend mode of untextured geometry from the renderer and that of textured
    // geometry from the texture, so both are set.
    SDL_SetRenderDrawBlendMode(target_, sdlBlend(blend));
    if (texture && !t) {
        // Upload failed: skip rather than draw solid quads in its place.
    } else if (SDL_RenderGeometry(target_, t, vertices_.data(), int(vertices_.size()), indices_.data(),
                                  int(indices_.size())) != 0) {
        Log::error(std::string("Renderer: SDL_RenderGeometry failed: ") + SDL_GetError());
    }
    ++stats_.batches;
    vertices_.clear();
    indices_.clear();
}

void Renderer::drawList(RenderList& list, CameraView view, std::optional<Color> clear) {
    stats_ = {};
    if (!target_) return;
    view.screen = outputSize();
    view_ = view;
    pruneGpuTextures();
    if (clear) {
        SDL_SetRenderDrawColor(target_, byteOf(clear->r), byteOf(clear->g), byteOf(clear->b), byteOf(clear->a));
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_RenderClear(target_);
    }

    const std::vector<uint32_t>& order = list.sorted();
    const DrawItem* batchHead = nullptr;
    for (uint32_t index : order) {
        const DrawItem& it = list[index];
        // Only neighbours in sorted order are merged, so batching never changes the draw order:
        // textures A, A, B, A give three batches. World and screen items can share one, as their
        // corners are stored in pixels.
        if (batchHead && (it.texture != batchHead->texture || it.blend != batchHead->blend ||
                          !sameClip(it, *batchHead))) {
            flush(batchHead->texture, batchHead->blend, batchHead);
            batchHead = nullptr;
        }
        if (!batchHead) batchHead = &it;

        SDL_Color c{byteOf(it.color.r), byteOf(it.color.g), byteOf(it.color.b), byteOf(it.color.a)};
        Vec2 uv[4] = {it.uvMin, {it.uvMax.x, it.uvMin.y}, it.uvMax, {it.uvMin.x, it.uvMax.y}};
        int base = int(vertices_.size());
        for (int k = 0; k < 4; ++k) {
            Vec2 p = it.space == DrawSpace::World ? view.worldToScreen(it.corners[k]) : it.corners[k];
            if (it.pixelSnap || snap_) p = {std::round(p.x), std::round(p.y)};
            vertices_.push_back({{p.x, p.y}, c, {uv[k].x, uv[k].y}});
        }
        // Two triangles share the diagonal from corner 0 to corner 2. The second quad of a batch
        // has base 4 and gives 4, 5, 6, 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
        ++stats_.items;
    }
    if (batchHead) flush(batchHead->texture, batchHead->blend, batchHead);
    SDL_RenderSetClipRect(target_, nullptr);
    stats_.gpuTextures = gpu_.size();
}

bool Renderer::readPixels(Image& out) const {
    if (!target_) return false;
    Vec2 size = outputSize();
    // The image is replaced before the read, so a failed read still leaves one of the output size,
    // while a missing target leaves out untouched.
    out = Image(int(size.x), int(size.y));
    if (SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) != 0) {
        Log::error(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Renderer::screenshot(const std::string& pngPath) const {
    Image img;
    return readPixels(img) && savePng(img, pngPath);
}

}  // namespace eng
