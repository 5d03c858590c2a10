/*
 * Opens an SDL window with a renderer and passes SDL's event queue through the translator. The
 * constructor stops at the first failure, leaving renderer_ null and the reason in error_; the
 * other methods test their handles, so they can still be called on a half-built object. Size
 * changes and F11 are dealt with in pollEvents before the translator sees them.
 */
#include "engine/platform/sdl_window_platform.h"

#include "engine/services/log.h"

namespace eng {

SdlWindowPlatform::SdlWindowPlatform(WindowConfig config) : config_(std::move(config)) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android then sends the back button as a key event, which keyFromScancode maps to Key::Back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("cannot initialise SDL video: ") + SDL_GetError();
        return;
    }
    videoInit_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | (config_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                               config_.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (config_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot create a renderer: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
}

SdlWindowPlatform::~SdlWindowPlatform() {
    // Teardown runs in reverse order of creation, and each test covers a constructor that returned
    // early.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindowPlatform::toggleFullscreen() {
    if (!window_) return;
    // The desktop flag includes the plain fullscreen bit, so a non-zero result covers both modes.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 SdlWindowPlatform::screenSize() const {
    int w = config_.width, h = config_.height;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void SdlWindowPlatform::pollEvents(std::vector<PlatformEvent>& out) {
    // The first poll puts the size ahead of any input event.
    if (!sizeReported_) {
        sizeReported_ = true;
        out.push_back({PlatformEvent::Kind::Resize, 0, screenSize(), Key::None});
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // SDL sends SIZE_CHANGED for resizes by the user and by the program, including the
        // fullscreen toggle.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            out.push_back({PlatformEvent::Kind::Resize, 0, screenSize(), Key::None});
            continue;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11) {
            if (!e.key.repeat) toggleFullscreen();
            continue;
        }
        // The release is swallowed like the press, so the game sees no KeyUp without a KeyDown.
        if (e.type == SDL_KEYUP && e.key.keysym.scancode == SDL_SCANCODE_F11) continue;
        // Window size, not renderer output, puts fingers in the same units as SDL's mouse
        // coordinates.
        int ww = config_.width, wh = config_.height;
        if (window_) SDL_GetWindowSize(window_, &ww, &wh);
        translator_.translate(e, {float(ww), float(wh)}, out);
    }
}

void SdlWindowPlatform::present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

std::string SdlWindowPlatform::describe() const {
    Vec2 s = screenSize();
    return "window " + std::to_string(int(s.x)) + "x" + std::to_string(int(s.y)) + " (" + rendererName_ + ")";
}

}  // namespace eng
