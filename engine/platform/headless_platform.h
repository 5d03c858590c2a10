#pragma once
// No window, no GPU, no sound card: frames are drawn by SDL's software
// renderer into an RGBA32 surface in memory, so a screenshot is the same
// bytes on every machine. Input comes only from what the host injects.
#include "engine/platform/platform.h"

namespace eng {

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(int width = 540, int height = 960);
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Recreates the surface (and the renderer: renderers must re-target) and
    // reports a Resize at the next poll.
    void setScreenSize(int width, int height);
    SDL_Surface* surface() const { return surface_; }
    bool ok() const { return renderer_ != nullptr; }

    void pollEvents(std::vector<PlatformEvent>& out) override;
    Vec2 screenSize() const override { return {float(width_), float(height_)}; }
    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    void present() override;
    bool paced() const override { return false; }
    std::string describe() const override;

private:
    void create();
    void destroy();

    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool resizePending_ = true;  // the first poll tells Input the size
};

}  // namespace eng
