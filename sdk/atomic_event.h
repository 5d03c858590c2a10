#pragma once
// A class-wide event whose handler list is replaced as a whole: subscribing
// and unsubscribing publish a new list with a compare-and-swap loop, so
// concurrent subscriptions never lose a handler, and raising works on the
// list as it was when the raise began.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rs {

template <class... A>
class AtomicEvent {
public:
    using Id = uint64_t;
    using Fn = std::function<void(A...)>;

    Id Subscribe(Fn fn) {
        Id id = nextId_.fetch_add(1, std::memory_order_relaxed) + 1;
        auto current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(current ? *current : List{});
            next->push_back({id, fn});
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return id;
        }
    }
    void Unsubscribe(Id id) {
        auto current = list_.load();
        for (;;) {
            if (!current) return;
            auto next = std::make_shared<List>();
            for (const auto& e : *current)
                if (e.first != id) next->push_back(e);
            if (list_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }
    void Clear() { list_.store(nullptr); }
    size_t size() const {
        auto l = list_.load();
        return l ? l->size() : 0;
    }
    void Invoke(A... args) const {
        auto l = list_.load();
        if (!l) return;
        for (const auto& e : *l) e.second(args...);
    }

private:
    using List = std::vector<std::pair<Id, Fn>>;
    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<Id> nextId_{0};
};

}  // namespace rs
