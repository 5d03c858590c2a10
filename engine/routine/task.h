#pragma once
// Routines: C++20 coroutines owned by a component.
//
//   eng::Task Boss::attack() {
//       co_await eng::seconds(1.5f);       // scaled time
//       co_await eng::realSeconds(0.5f);   // unscaled time
//       co_await eng::nextFrame();
//       co_await eng::until([this] { return ready; });
//       co_await other();                  // nested routine, runs inside this one
//   }
//   startRoutine(attack());
//
// Write routines as member functions or free functions taking arguments by
// value: captures and references dangle across suspension.
//
// g++ 12 destroys a lambda written inside a co_await expression twice. A
// predicate lambda in `co_await until(...)` may therefore capture only
// trivially destructible values (this, pointers, numbers); anything else
// (a shared_ptr, a string) must be named first:
//     auto loaded = [op] { return op->isDone; };
//     co_await eng::until(loaded);
// until() and whilst() refuse the unsafe form at compile time.
#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the awaiting parent, if nested
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    ~Task() {
        if (h_) h_.destroy();
    }

    bool done() const { return !h_ || h_.done(); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a task runs it inside the caller: the caller resumes when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() noexcept {}

private:
    Handle h_;
};

// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until, While, PhysicsStep };
    Kind kind = Kind::None;
    float seconds = 0;
    std::function<bool()> predicate;
};

namespace detail {
// Set by the scheduler around each resume so awaitables know whose wait to set.
void setCurrentWait(Wait w, std::coroutine_handle<> leaf);
}  // namespace detail

struct WaitAwaitable {
    Wait wait;
    // A condition that already holds does not cost a frame.
    bool await_ready() const {
        if (wait.kind == Wait::Kind::Until) return wait.predicate();
        if (wait.kind == Wait::Kind::While) return !wait.predicate();
        return false;
    }
    void await_suspend(std::coroutine_handle<> h) { detail::setCurrentWait(std::move(wait), h); }
    void await_resume() const noexcept {}
};

// Resumes on the next frame's routine pass.
inline WaitAwaitable nextFrame() { return {{Wait::Kind::NextFrame, 0, {}}}; }
// Resumes on the first frame whose scaled time since the call reaches s (frozen at time scale 0).
inline WaitAwaitable seconds(float s) { return {{Wait::Kind::ScaledSeconds, s, {}}}; }
// Same on unscaled (real) frame time.
inline WaitAwaitable realSeconds(float s) { return {{Wait::Kind::RealSeconds, s, {}}}; }
// Resumes after this frame's late update, before destruction.
inline WaitAwaitable endOfFrame() { return {{Wait::Kind::EndOfFrame, 0, {}}}; }
// Resumes after the next physics step.
inline WaitAwaitable nextPhysicsStep() { return {{Wait::Kind::PhysicsStep, 0, {}}}; }
namespace detail {
template <class F>
constexpr bool kSafePredicate = std::is_lvalue_reference_v<F> ||
                                std::is_trivially_destructible_v<std::remove_cvref_t<F>> ||
                                std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>;
}  // namespace detail

// Checked at once, then once per frame in the routine pass.
template <class F>
WaitAwaitable until(F&& p) {
    static_assert(detail::kSafePredicate<F>,
                  "name a predicate lambda that captures non-trivial values before co_await (see task.h)");
    return {{Wait::Kind::Until, 0, std::function<bool()>(std::forward<F>(p))}};
}
template <class F>
WaitAwaitable whilst(F&& p) {
    static_assert(detail::kSafePredicate<F>,
                  "name a predicate lambda that captures non-trivial values before co_await (see task.h)");
    return {{Wait::Kind::While, 0, std::function<bool()>(std::forward<F>(p))}};
}

}  // namespace eng
