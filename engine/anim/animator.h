#pragma once
// Plays an AnimatorController on a scene object: parameters, one current state
// per layer, and animation events that call back into gameplay at exact clip
// times (attacks land on the frame the clip says, not when a timer guesses).
//
// Each update covers dt x speed seconds (scaled or unscaled time, by
// updateMode); an update of no time changes nothing. Layers go in order 0..n,
// and for each:
//  a) Transitions without exit time are checked first: the Any-state ones,
//     then the current state's own, each list in file order. The first whose
//     conditions all hold fires and consumes the triggers it tested. An Any
//     transition skips its own target unless canTransitionToSelf.
//  b) The state's time advances by the time left x the state's speed. Every
//     event whose time lies in [previous time, new time) fires, in time order,
//     once per pass of the clip, also across several loops in one long update.
//     So an event at 0 fires on the first advance after the state is entered.
//     A clip that does not loop stops at its length; its events at exactly the
//     length fire once, when the end is reached.
//  c) An exit-time transition is due at exitTime x length into the state (on a
//     looping clip with exitTime below 1, at that point of every pass). If its
//     conditions hold when that moment is reached it fires there, after the
//     events before that moment, and the time left over continues in the new
//     state from (a). Events at exactly that moment belong to the time after it.
//     A non-looping clip holding its end checks its exit transitions on every
//     update, so it leaves as soon as their conditions hold.
//  d) Every state change, by transition or play(), fires stateExited then
//     stateEntered. After 16 changes in one update the layer stops for that
//     update (an Any transition that keeps re-entering itself, say).
//
// A callback may destroy the object, disable the animator, change parameters,
// play() or swap the controller: dispatching stops for this update as soon as
// the animator is no longer active or was restarted. World::destroy is the way
// to remove an object from a callback; destroyImmediateForTeardown is not safe
// inside a state signal.
//
// Deactivating and activating again (a pooled enemy) resets the layers to their
// default states and the parameters to their defaults, as does setController;
// a reset fires no state signals. Like every per-frame hook, an animator moves
// only once its onStart has run: one created during a frame starts on the next.
//
// Copies (template instantiation) share the controller and take its
// parameters, states and times, but no event bindings and no signal handlers:
// the components that care bind again in their own onCreate.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace eng {

class Animator final : public ComponentT<Animator> {
public:
    enum class UpdateMode { Scaled, Unscaled };  // Unscaled: UI that runs at time scale 0
    using EventHandler = std::function<void(const AnimationEvent&)>;
    static constexpr int kMaxStateChangesPerUpdate = 16;

    Animator() = default;
    Animator(const Animator& other);

    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Parameters. A name the controller lacks, or of another type, is ignored
    // (reads give false / 0) with one warning per name.
    void setTrigger(std::string_view name);  // stays set until a transition consumes it
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;  // also reads whether a trigger is set
    void setInt(std::string_view name, int value);
    int getInt(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name) const;
    std::optional<ParamType> parameterType(std::string_view name) const;

    // States. Out-of-range layers read as no state.
    int layerCount() const { return int(layers_.size()); }
    bool isInState(int layer, std::string_view state) const;
    const std::string& currentState(int layer) const;
    // Time in the state over its length; counts passes on a looping clip (2.5 = half way through the third).
    float normalizedTime(int layer) const;
    // Jumps to `state` at once (restarting it if current); unknown names warn and are ignored.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0);

    // Calls `handler` for every event named `function`; several handlers per name run in binding order.
    void bindEvent(std::string function, EventHandler handler);

    float speed = 1;  // negative counts as 0
    UpdateMode updateMode = UpdateMode::Scaled;
    Signal<int, const std::string&> stateEntered;  // (layer, state)
    Signal<int, const std::string&> stateExited;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class AnimatorSystem;
    friend struct AnimatorStepper;

    struct LayerState {
        int state = 0;
        double time = 0;  // seconds into the state; keeps counting across loops
    };
    struct Binding {
        std::string function;
        int functionIndex = -1;  // in the current controller; -1 when it has no such event
        std::shared_ptr<EventHandler> handler;  // shared so a call survives the list growing
    };

    void advance(float dt);
    void resetToDefaults();
    // Index of `name` when it exists with type `a` or `b`, else -1 after one warning.
    int findParameter(std::string_view name, ParamType a, ParamType b, const char* use) const;
    void warnOnce(std::string_view key, const std::string& message) const;
    std::string describe() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<AnimParamValue> params_;
    std::vector<LayerState> layers_;
    std::vector<Binding> bindings_;
    mutable std::vector<std::string> warned_;
    uint64_t epoch_ = 0;  // bumped by play, setController and resets, so a running update can tell
    bool needsReset_ = false;
    bool registered_ = false;
    bool warnedChangeLimit_ = false;
};

}  // namespace eng
