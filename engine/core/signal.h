#pragma once
// Multicast callback held in a field. Callbacks run in registration order;
// adding or removing during a call is safe (added ones wait for the next call,
// removed ones are skipped). Duplicates are allowed. Calling allocates nothing.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace eng {

template <class... Args>
class Signal {
public:
    using Id = uint32_t;
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    // Copies start with no subscribers: callbacks belong to whoever registered them.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    Id add(Fn fn) {
        slots_.push_back({++lastId_, std::move(fn), false});
        return lastId_;
    }
    Signal& operator+=(Fn fn) {
        add(std::move(fn));
        return *this;
    }
    void remove(Id id) {
        for (auto& s : slots_)
            if (s.id == id) s.removed = true;
        prune();
    }
    void clear() {
        for (auto& s : slots_) s.removed = true;
        prune();
    }
    bool empty() const { return size() == 0; }
    size_t size() const {
        size_t n = 0;
        for (auto& s : slots_)
            if (!s.removed) ++n;
        return n;
    }
    void operator()(Args... args) {
        ++depth_;
        // A deque keeps the running callback in place when others are added;
        // removed ones are only erased once no call is running.
        size_t n = slots_.size();
        for (size_t i = 0; i < n; ++i)
            if (!slots_[i].removed) slots_[i].fn(args...);
        --depth_;
        prune();
    }

private:
    struct Slot {
        Id id;
        Fn fn;
        bool removed;
    };
    void prune() {
        if (depth_ == 0) std::erase_if(slots_, [](const Slot& s) { return s.removed; });
    }
    std::deque<Slot> slots_;
    Id lastId_ = 0;
    int depth_ = 0;
};

}  // namespace eng
