/*
 * Holds at most one State and runs its callbacks as it comes and goes. ChangeState ends the old
 * state before it begins the new one, Update ticks the current one, and Stop leaves none. An empty
 * callback is skipped.
 */
#pragma once
// A plain state machine: one current state with begin, tick and end callbacks.
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace sw {

struct State {
    State(std::string n, std::function<void()> b, std::function<void()> t, std::function<void()> e)
        : name(std::move(n)), begin(std::move(b)), tick(std::move(t)), end(std::move(e)) {}
    std::string name;
    std::function<void()> begin, tick, end;
};

class StateGraph {
public:
    virtual ~StateGraph() = default;
    // Drops the state without calling its end callback, unlike Stop.
    virtual void Reset() { m_state.reset(); }
    virtual void Update() {
        if (m_state && m_state->tick) m_state->tick();
    }
    virtual void Stop() {
        if (!m_state) return;
        // Emptied before end runs, so end already sees a stopped graph and a nested Stop returns
        // at once.
        std::optional<State> s = std::move(m_state);
        m_state.reset();
        if (s->end) s->end();
    }
    virtual void ChangeState(State s) {
        Stop();
        m_state = std::move(s);
        if (m_state->begin) m_state->begin();
    }
    const State* CurrentState() const { return m_state ? &*m_state : nullptr; }
    bool IsStopped() const { return !m_state; }

private:
    std::optional<State> m_state;
};

}  // namespace sw
