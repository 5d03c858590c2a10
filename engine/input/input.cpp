/*
 * Queues raw pointer and key events, then applies them in order in beginFrame, which updates the
 * key flags and the list of pressed pointers and sends pointer events to listeners. Key state
 * therefore stays fixed between two beginFrame calls, whenever events arrive. Key names come from
 * a table laid out in the order of the Key enum.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace eng {

namespace {
// Indexed by Key value, so a new key needs its name at the same position as its enumerator. The
// static_assert checks only the count, not the order.
constexpr std::string_view kKeyNames[] = {
    "None", "Back", "Escape", "Space", "Enter", "Tab", "Backspace", "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftAlt", "RightAlt", "LeftCtrl", "RightCtrl",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count));

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string_view keyName(Key k) { return kKeyNames[static_cast<size_t>(k)]; }

// The search starts at 1, so "None" yields nullopt instead of Key::None.
std::optional<Key> keyFromName(std::string_view name) {
    for (size_t i = 1; i < std::size(kKeyNames); ++i)
        if (equalsIgnoreCase(kKeyNames[i], name)) return static_cast<Key>(i);
    if (equalsIgnoreCase(name, "Esc")) return Key::Escape;
    if (equalsIgnoreCase(name, "Return")) return Key::Enter;
    return std::nullopt;
}

void Input::pointerDown(int id, Vec2 s) { queue_.push_back({Raw::Kind::Pointer, PointerPhase::Down, id, s, false, Key::None}); }
void Input::pointerMove(int id, Vec2 s) { queue_.push_back({Raw::Kind::Pointer, PointerPhase::Move, id, s, false, Key::None}); }
void Input::pointerUp(int id, Vec2 s) { queue_.push_back({Raw::Kind::Pointer, PointerPhase::Up, id, s, false, Key::None}); }
// The position is looked up when the event is applied, so moves queued before it still count.
void Input::pointerUp(int id) { queue_.push_back({Raw::Kind::Pointer, PointerPhase::Up, id, {}, true, Key::None}); }
void Input::keyDown(Key k) { queue_.push_back({Raw::Kind::KeyDown, PointerPhase::Down, 0, {}, false, k}); }
void Input::keyUp(Key k) { queue_.push_back({Raw::Kind::KeyUp, PointerPhase::Up, 0, {}, false, k}); }

const PointerState* Input::pointer(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::beginFrame() {
    down_.fill(false);
    up_.fill(false);
    frameEvents_.clear();
    // Swapping first means events injected by a callback go into queue_ and wait for the next
    // frame, and the loop below never has its vector changed.
    applying_.swap(queue_);
    queue_.clear();
    for (const Raw& r : applying_) {
        if (r.kind == Raw::Kind::KeyDown) {
            // Only a change from released to held counts, so key repeats are ignored. A press and
            // release in one batch leaves down and up true but held false.
            if (!held_[idx(r.key)]) down_[idx(r.key)] = true;
            held_[idx(r.key)] = true;
            continue;
        }
        if (r.kind == Raw::Kind::KeyUp) {
            if (held_[idx(r.key)]) up_[idx(r.key)] = true;
            held_[idx(r.key)] = false;
            continue;
        }
        auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.id == r.id; });
        PointerEvent ev;
        ev.id = r.id;
        ev.phase = r.phase;
        if (r.phase == PointerPhase::Down) {
            if (it != pointers_.end()) continue;  // already down: ignore the repeat
            if (static_cast<int>(pointers_.size()) >= kMaxPointers) continue;
            // When the primary pointer lifts while others stay down, none takes its place; the
            // next primary needs an empty list.
            PointerState st{r.id, r.screen, r.screen, pointers_.empty()};
            pointers_.push_back(st);
            ev.screen = r.screen;
            ev.primary = st.primary;
        } else {
            if (it == pointers_.end()) continue;  // move or up of a pointer that is not down
            Vec2 pos = r.useLast ? it->screen : r.screen;
            ev.delta = pos - it->screen;
            ev.screen = pos;
            ev.primary = it->primary;
            it->screen = pos;
            // A Move that goes nowhere is dropped, but an Up is reported even with zero delta.
            if (r.phase == PointerPhase::Move && ev.delta == Vec2{}) continue;
            // Erased before listeners run, so pointer(id) is already null inside an Up callback.
            if (r.phase == PointerPhase::Up) pointers_.erase(it);
        }
        frameEvents_.push_back(ev);
        pointerEvents(ev);
    }
    applying_.clear();
}

}  // namespace eng
