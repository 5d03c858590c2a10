#pragma once
// Calls wired on a template from one component to another, kept as weak
// handles so a copy of the template calls into its own copy of the target
// (a Signal's callbacks are not copied, and a lambda would point at the
// template). Remap the event in remapReferences.
#include <vector>

#include "engine/scene/clone_map.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace rs {

struct WiredCall {
    eng::Ref<eng::Component> target;
    void (*call)(eng::Component&) = nullptr;

    // A call of `T::Method()` on `target`.
    template <class T, void (T::*Method)()>
    static WiredCall to(T& target) {
        return {eng::Ref<eng::Component>(&target), [](eng::Component& c) { (static_cast<T&>(c).*Method)(); }};
    }
};

class WiredEvent {
public:
    std::vector<WiredCall> calls;

    void Add(WiredCall c) { calls.push_back(c); }
    // Targets that are gone are skipped; a call may add calls, which wait for the next invoke.
    void Invoke() const {
        const size_t n = calls.size();
        for (size_t i = 0; i < n && i < calls.size(); ++i) {
            const WiredCall& c = calls[i];
            if (eng::Component* t = c.target.get(); t && c.call) c.call(*t);
        }
    }
    void remap(const eng::CloneMap& map) {
        for (WiredCall& c : calls) map.remap(c.target);
    }
};

}  // namespace rs
