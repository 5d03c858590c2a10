#pragma once
// Draws a frame through an SDL_Renderer: collects every Renderable of the
// world into a reused RenderList, sorts it, batches runs that share a texture,
// blend mode, space and clip, and sends each batch as one SDL_RenderGeometry
// call. Textures are uploaded on first use and again when their version
// changes. Nothing here feeds back into the simulation, so rendering on or
// off never changes the game.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/render/camera_view.h"
#include "engine/render/image.h"
#include "engine/render/render_list.h"

namespace eng {

class World;
class Renderable;
class Texture;

struct RenderStats {
    size_t items = 0;      // quads drawn
    size_t batches = 0;    // SDL_RenderGeometry calls
    size_t uploads = 0;    // texture uploads this frame
    size_t gpuTextures = 0;
};

class Renderer {
public:
    explicit Renderer(SDL_Renderer* target = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Switching target drops every GPU copy (they belong to the old one).
    void setTarget(SDL_Renderer* target);
    SDL_Renderer* target() const { return target_; }
    Vec2 outputSize() const;

    // Round every corner to whole pixels. On by default for SDL's software
    // renderer, whose triangle fill leaves one-pixel gaps between quads that
    // share a fractional edge (nine slices, tiles); off for GPU renderers.
    bool snapToPixels() const { return snap_; }
    void setSnapToPixels(bool on) { snap_ = on; }

    // Draws the world as its main camera sees it, cleared to the camera's
    // background (black without a camera).
    void renderWorld(World& world);
    // Draws `list` with `view` (its screen is replaced by the output size).
    void drawList(RenderList& list, CameraView view, std::optional<Color> clear);

    // The last frame's pixels, RGBA32. Call before the platform presents.
    bool readPixels(Image& out) const;
    bool screenshot(const std::string& pngPath) const;

    const RenderStats& stats() const { return stats_; }
    RenderList& list() { return list_; }
    const CameraView& lastView() const { return view_; }

private:
    struct GpuTexture {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0, height = 0;
        std::weak_ptr<const void> lifetime;
    };
    SDL_Texture* gpuTexture(const Texture& t);
    void flush(const Texture* texture, BlendMode blend, const DrawItem* clipFrom);
    void dropGpuTextures();
    void pruneGpuTextures();

    SDL_Renderer* target_ = nullptr;
    bool snap_ = false;
    RenderList list_;
    CameraView view_;
    std::vector<Renderable*> renderables_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::map<uint64_t, GpuTexture> gpu_;
    RenderStats stats_;
};

}  // namespace eng
