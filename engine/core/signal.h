#pragma once
// Multicast callback held in a field. Callbacks run in registration order;
// adding or removing during a call is safe (added ones wait for the next call,
// removed ones are skipped). Duplicates are allowed.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Signal {
public:
    using Id = uint32_t;
    using Fn = std::function<void(Args...)>;

    Id add(Fn fn) {
        slots_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    Signal& operator+=(Fn fn) {
        add(std::move(fn));
        return *this;
    }
    void remove(Id id) {
        for (auto& s : slots_)
            if (s.id == id) s.fn = nullptr;
        dirty_ = true;
        if (depth_ == 0) prune();
    }
    void clear() {
        for (auto& s : slots_) s.fn = nullptr;
        dirty_ = true;
        if (depth_ == 0) prune();
    }
    bool empty() const {
        for (auto& s : slots_)
            if (s.fn) return false;
        return true;
    }
    size_t size() const {
        size_t n = 0;
        for (auto& s : slots_)
            if (s.fn) ++n;
        return n;
    }
    void operator()(Args... args) {
        ++depth_;
        size_t n = slots_.size();
        for (size_t i = 0; i < n; ++i)
            if (slots_[i].fn) {
                // Copy: the callback may clear this signal while it runs.
                Fn f = slots_[i].fn;
                f(args...);
            }
        if (--depth_ == 0 && dirty_) prune();
    }

private:
    struct Slot {
        Id id;
        Fn fn;
    };
    void prune() {
        std::erase_if(slots_, [](const Slot& s) { return !s.fn; });
        dirty_ = false;
    }
    std::vector<Slot> slots_;
    Id lastId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace eng
