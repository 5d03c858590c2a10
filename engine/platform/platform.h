#pragma once
// Where frames go and input comes from. Two backends: an SDL2 window
// (SdlWindowPlatform) and an in-memory screen (HeadlessPlatform). Game code
// never sees which one runs: it reads Input and draws through the Renderer.
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/math/vec.h"

namespace eng {

// One input or window happening, in screen pixels (origin top left).
struct PlatformEvent {
    enum class Kind : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Resize, Quit };
    Kind kind = Kind::PointerDown;
    int pointer = 0;  // pointer id: the mouse is 0, fingers take the lowest free id
    Vec2 position;    // pointer position, or the new screen size for Resize
    Key key = Key::None;
    bool operator==(const PlatformEvent&) const = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Appends what happened since the last call.
    virtual void pollEvents(std::vector<PlatformEvent>& out) = 0;
    // Size of the drawable area in pixels.
    virtual Vec2 screenSize() const = 0;
    // The renderer frames are drawn with; owned by the platform.
    virtual SDL_Renderer* sdlRenderer() const = 0;
    // Shows the frame drawn since the last call.
    virtual void present() = 0;
    // True when frames should follow the wall clock (a window); false when
    // the host steps time itself as fast as it can (headless).
    virtual bool paced() const = 0;
    // For logs and reports, e.g. "headless 540x960".
    virtual std::string describe() const = 0;
};

// Feeds one event to Input (pointers, keys, and the screen size on Resize).
void applyPlatformEvent(Input& input, const PlatformEvent& event);

}  // namespace eng
