#pragma once
// A one-shot callback holder for races between an answer and a time-out (or
// a duplicated answer): whoever invokes first with `clear` reaches the
// callback, every later invocation does nothing. The callback is dropped
// before it runs, so an answer arriving from inside it cannot run it again.
#include <functional>
#include <memory>
#include <utility>

namespace rs {

template <class... A>
class ActionHandlerT {
public:
    std::function<void(A...)> Complete;

    ActionHandlerT() = default;
    explicit ActionHandlerT(std::function<void(A...)> complete) : Complete(std::move(complete)) {}

    // Calls the callback if present; with `clear` it is dropped first.
    void Invoke(bool clear, A... args) {
        if (!Complete) return;
        if (clear) {
            std::function<void(A...)> c = std::move(Complete);
            Complete = nullptr;
            c(args...);
        } else {
            Complete(args...);
        }
    }
    void Clear() { Complete = nullptr; }
    bool HasCallback() const { return static_cast<bool>(Complete); }
};

using ActionHandler = ActionHandlerT<>;
template <class T>
using ActionHandler1 = ActionHandlerT<T>;

// Handlers shared by the request and its time-out.
template <class... A>
std::shared_ptr<ActionHandlerT<A...>> makeOneShot(std::function<void(A...)> complete) {
    return std::make_shared<ActionHandlerT<A...>>(std::move(complete));
}

}  // namespace rs
