#pragma once
// A desktop window: portrait 540 × 960 by default, resizable, F11 toggles
// fullscreen. Uses SDL's accelerated renderer with vsync when there is one,
// the software renderer otherwise.
#include <string>

#include "engine/platform/platform.h"
#include "engine/platform/sdl_event_translator.h"

namespace eng {

struct WindowConfig {
    std::string title = "Runestorm";
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool fullscreen = false;
};

class SdlWindowPlatform final : public Platform {
public:
    explicit SdlWindowPlatform(WindowConfig config = {});
    ~SdlWindowPlatform() override;
    SdlWindowPlatform(const SdlWindowPlatform&) = delete;
    SdlWindowPlatform& operator=(const SdlWindowPlatform&) = delete;

    // False when no window could be opened; error() says why.
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    void toggleFullscreen();
    SDL_Window* window() const { return window_; }

    void pollEvents(std::vector<PlatformEvent>& out) override;
    Vec2 screenSize() const override;
    SDL_Renderer* sdlRenderer() const override { return renderer_; }
    void present() override;
    bool paced() const override { return true; }
    std::string describe() const override;

private:
    WindowConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlEventTranslator translator_;
    std::string error_;
    std::string rendererName_;
    bool videoInit_ = false;
    bool sizeReported_ = false;
};

}  // namespace eng
