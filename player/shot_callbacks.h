#pragma once
// The multicast "the shot ended" callback of a shot. A small list with its
// room reserved when the shot is made, so a pooled main shot registering its
// owner on every use allocates nothing. Copies start empty: a template's
// copy belongs to whoever takes it. Callbacks may end, pool or destroy the
// shot; an entry removed while the list runs is not called.
#include <functional>
#include <vector>

namespace rs {

class BulletScript;

class ShotCallbacks {
public:
    using Fn = std::function<void(BulletScript&)>;
    static constexpr size_t kReserved = 4;

    ShotCallbacks() { fns_.reserve(kReserved); }
    ShotCallbacks(const ShotCallbacks&) : ShotCallbacks() {}
    ShotCallbacks& operator=(const ShotCallbacks&) { return *this; }

    void add(Fn fn) { fns_.push_back(std::move(fn)); }
    ShotCallbacks& operator+=(Fn fn) {
        add(std::move(fn));
        return *this;
    }
    void clear() { fns_.clear(); }
    size_t size() const { return fns_.size(); }
    bool empty() const { return fns_.empty(); }

    void operator()(BulletScript& shot) {
        for (size_t i = 0; i < fns_.size(); ++i) {
            Fn fn = fns_[i];  // the list may change under the call
            fn(shot);
        }
    }

private:
    std::vector<Fn> fns_;
};

}  // namespace rs
