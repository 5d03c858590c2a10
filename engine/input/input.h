#pragma once
// Pointers (mouse and touch, several at once) and keys. Backends and tests
// inject raw events at any time; they are applied at the input phase of the
// next frame, so a run is the same however the events arrived.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/vec.h"

namespace eng {

enum class Key : uint8_t {
    None, Back, Escape, Space, Enter, Tab, Backspace, Left, Right, Up, Down,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
std::string_view keyName(Key k);
std::optional<Key> keyFromName(std::string_view name);  // case-insensitive

enum class PointerPhase : uint8_t { Down, Move, Up };

struct PointerEvent {
    int id = 0;                 // 0 = mouse or first finger
    PointerPhase phase = PointerPhase::Down;
    Vec2 screen;                // pixels, origin top left
    Vec2 delta;                 // pixels moved since the previous event of this pointer
    bool primary = true;        // the first pointer down while no other was
};

struct PointerState {
    int id = -1;
    Vec2 screen;
    Vec2 pressScreen;
    bool primary = false;
};

class Input {
public:
    static constexpr int kMaxPointers = 10;

    // Injection (backends, scripts, tests). Screen positions are pixels.
    void pointerDown(int id, Vec2 screen);
    void pointerMove(int id, Vec2 screen);
    void pointerUp(int id, Vec2 screen);
    void pointerUp(int id);  // at its last position
    void keyDown(Key k);
    void keyUp(Key k);
    void pressKey(Key k) { keyDown(k); keyUp(k); }  // down and up within one frame

    void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    Vec2 screenSize() const { return screenSize_; }

    // Frame phase: apply queued events, raise `pointerEvents` for each.
    void beginFrame();

    // Queries for this frame.
    bool getKeyDown(Key k) const { return down_[idx(k)]; }
    bool getKey(Key k) const { return held_[idx(k)]; }
    bool getKeyUp(Key k) const { return up_[idx(k)]; }
    bool backPressed() const { return getKeyDown(Key::Back) || getKeyDown(Key::Escape); }
    int pointerCount() const { return static_cast<int>(pointers_.size()); }
    const std::vector<PointerState>& pointers() const { return pointers_; }
    const PointerState* pointer(int id) const;
    const std::vector<PointerEvent>& frameEvents() const { return frameEvents_; }

    // Every applied pointer event, in order. The UI event system listens here.
    Signal<const PointerEvent&> pointerEvents;

private:
    static size_t idx(Key k) { return static_cast<size_t>(k); }
    struct Raw {
        enum class Kind : uint8_t { Pointer, KeyDown, KeyUp } kind;
        PointerPhase phase;
        int id;
        Vec2 screen;
        bool useLast;
        Key key;
    };
    std::vector<Raw> queue_;
    std::vector<Raw> applying_;
    std::vector<PointerState> pointers_;
    std::vector<PointerEvent> frameEvents_;
    std::array<bool, static_cast<size_t>(Key::Count)> down_{}, held_{}, up_{};
    Vec2 screenSize_{1080, 1920};
};

}  // namespace eng
