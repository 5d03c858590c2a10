/*
 * Renders into an in-memory SDL surface through a software renderer and reports size changes as
 * polled events. Surface and renderer are created and freed together, and either can be null after
 * a failed creation, so present() and destroy() check first. Resizing replaces both, so pointers
 * to the old ones dangle.
 */
#include "engine/platform/headless_platform.h"

#include "engine/services/log.h"

namespace eng {

HeadlessPlatform::HeadlessPlatform(int width, int height) : width_(width), height_(height) { create(); }

HeadlessPlatform::~HeadlessPlatform() { destroy(); }

void HeadlessPlatform::create() {
    // No SDL subsystem is needed: surfaces and the software renderer work without one.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Log::error(std::string("HeadlessPlatform: cannot create surface: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) Log::error(std::string("HeadlessPlatform: cannot create renderer: ") + SDL_GetError());
}

void HeadlessPlatform::destroy() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // A failed create() can leave these unassigned, and a later destroy() must not free them
    // twice.
    renderer_ = nullptr;
    surface_ = nullptr;
}

void HeadlessPlatform::setScreenSize(int width, int height) {
    if (width == width_ && height == height_) return;
    destroy();
    width_ = width;
    height_ = height;
    create();
    // Several resizes between polls yield a single event.
    resizePending_ = true;
}

void HeadlessPlatform::pollEvents(std::vector<PlatformEvent>& out) {
    if (!resizePending_) return;
    resizePending_ = false;
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Resize;
    e.position = screenSize();
    out.push_back(e);
}

void HeadlessPlatform::present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

std::string HeadlessPlatform::describe() const {
    return "headless " + std::to_string(width_) + "x" + std::to_string(height_);
}

}  // namespace eng
