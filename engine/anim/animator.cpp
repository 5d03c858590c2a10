/*
 * Keeps the run-time side of a shared, read-only controller: one value per parameter and one state
 * with its time per layer. Names are resolved to indexes through the controller, and those indexes
 * are then used directly on params_ and layers_, which resetToDefaults sizes to match. Without a
 * controller both lists are empty, so range and index checks also stand in for a null test. Jumps
 * and resets raise epoch_, which tells a running update that its view of the layers is out of
 * date.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/services/log.h"

namespace eng {

namespace {

// currentState returns a reference, so the "no state" answer needs an object that outlives the
// call.
const std::string kNoState;

const char* typeName(ParamType t) {
    switch (t) {
        case ParamType::Trigger: return "trigger";
        case ParamType::Bool: return "bool";
        case ParamType::Int: return "int";
        case ParamType::Float: return "float";
    }
    return "?";
}

}  // namespace

// Bindings and signal handlers belong to the original's components; the copy's own bind again.
Animator::Animator(const Animator& other)
    : ComponentT(other),
      speed(other.speed),
      updateMode(other.updateMode),
      controller_(other.controller_),
      params_(other.params_),
      layers_(other.layers_) {}

// The controller is stored first because resetToDefaults reads its sizes and defaults from it.
// Bindings survive the swap, but the same function name may have another index in the new
// controller, so each is looked up again. Null is accepted: it empties the layers and sets every
// index to -1.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    resetToDefaults();
    for (Binding& b : bindings_) b.functionIndex = controller_ ? controller_->eventFunctionIndex(b.function) : -1;
}

void Animator::resetToDefaults() {
    ++epoch_;
    if (!controller_) {
        params_.clear();
        layers_.clear();
        return;
    }
    const auto& defs = controller_->parameters();
    // Entry i here must match parameter i of the controller, as must entry i of layers_ below; the
    // getters, setters and play() index both lists on that basis.
    params_.resize(defs.size());
    for (size_t i = 0; i < defs.size(); ++i) params_[i] = defs[i].defaultValue;
    const auto& layers = controller_->layers();
    layers_.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) layers_[i] = {layers[i].defaultState, 0.0};
}

// ---------------------------------------------------------------- parameters

std::string Animator::describe() const {
    return registered_ ? "animator on \"" + sceneObject().name() + "\"" : std::string("animator");
}

void Animator::warnOnce(std::string_view key, const std::string& message) const {
    // The name alone is the key, whichever call failed, and warned_ is kept when the controller
    // changes.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.emplace_back(key);
    Log::warn(describe() + ": " + message);
}

// Two accepted types let getBool read bools and triggers alike; callers that want a single type
// pass it twice.
int Animator::findParameter(std::string_view name, ParamType a, ParamType b, const char* use) const {
    int i = controller_ ? controller_->parameterIndex(name) : -1;
    if (i < 0) {
        warnOnce(name, "no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    ParamType t = controller_->parameters()[size_t(i)].type;
    if (t != a && t != b) {
        warnOnce(name, "parameter \"" + std::string(name) + "\" is a " + typeName(t) + ", not " + use);
        return -1;
    }
    return i;
}

// A trigger is a flag, not a counter: setting it twice before a transition consumes it has the
// effect of setting it once.
void Animator::setTrigger(std::string_view name) {
    if (int i = findParameter(name, ParamType::Trigger, ParamType::Trigger, "a trigger"); i >= 0)
        params_[size_t(i)].b = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (int i = findParameter(name, ParamType::Trigger, ParamType::Trigger, "a trigger"); i >= 0)
        params_[size_t(i)].b = false;
}

void Animator::setBool(std::string_view name, bool value) {
    if (int i = findParameter(name, ParamType::Bool, ParamType::Bool, "a bool"); i >= 0) params_[size_t(i)].b = value;
}

bool Animator::getBool(std::string_view name) const {
    int i = findParameter(name, ParamType::Bool, ParamType::Trigger, "a bool");
    // Triggers and bools share the field `b`, so one read serves both.
    return i >= 0 && params_[size_t(i)].b;
}

void Animator::setInt(std::string_view name, int value) {
    if (int i = findParameter(name, ParamType::Int, ParamType::Int, "an int"); i >= 0) params_[size_t(i)].i = value;
}

int Animator::getInt(std::string_view name) const {
    int i = findParameter(name, ParamType::Int, ParamType::Int, "an int");
    return i >= 0 ? params_[size_t(i)].i : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (int i = findParameter(name, ParamType::Float, ParamType::Float, "a float"); i >= 0)
        params_[size_t(i)].f = value;
}

float Animator::getFloat(std::string_view name) const {
    int i = findParameter(name, ParamType::Float, ParamType::Float, "a float");
    return i >= 0 ? params_[size_t(i)].f : 0.0f;
}

// Asks without logging, unlike the getters, so it suits parameters that only some controllers
// have.
bool Animator::hasParameter(std::string_view name) const {
    return controller_ && controller_->parameterIndex(name) >= 0;
}

std::optional<ParamType> Animator::parameterType(std::string_view name) const {
    int i = controller_ ? controller_->parameterIndex(name) : -1;
    if (i < 0) return std::nullopt;
    return controller_->parameters()[size_t(i)].type;
}

// ---------------------------------------------------------------- states

bool Animator::isInState(int layer, std::string_view state) const {
    return layer >= 0 && layer < layerCount() && currentState(layer) == state;
}

const std::string& Animator::currentState(int layer) const {
    // This also covers a null controller, since layers_ is then empty. The name returned otherwise
    // lives inside the controller and is valid only as long as that controller is.
    if (layer < 0 || layer >= layerCount()) return kNoState;
    return controller_->layers()[size_t(layer)].states[size_t(layers_[size_t(layer)].state)].name;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    const LayerState& ls = layers_[size_t(layer)];
    // The parser accepts only lengths above 0, so the division is defined. For example, 1.5
    // seconds into a looping 0.6 second clip reads as 2.5.
    return float(ls.time / controller_->layers()[size_t(layer)].states[size_t(ls.state)].length);
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (layer < 0 || layer >= layerCount()) {
        warnOnce(state, "cannot play \"" + std::string(state) + "\" on layer " + std::to_string(layer));
        return;
    }
    // controller_ needs no null test here: a layer in range means layers_ is not empty, which
    // happens only with a controller set.
    int s = controller_->stateIndex(layer, state);
    if (s < 0) {
        warnOnce(state, "no state \"" + std::string(state) + "\" on layer " + std::to_string(layer));
        return;
    }
    // Held locally: a signal handler may swap the controller while the names are in use.
    std::shared_ptr<const AnimatorController> keep = controller_;
    const AnimLayer& def = keep->layers()[size_t(layer)];
    const AnimState& to = def.states[size_t(s)];
    // NaN, infinity, zero and negative values all start the state at 0; 0.5 on a 2 second clip
    // starts it at 1 second.
    double t = std::isfinite(normalizedTime) && normalizedTime > 0 ? double(normalizedTime) * to.length : 0.0;
    // A clip that holds its end cannot start beyond it: 1.5 on a 2 second clip gives 2 seconds,
    // while a looping one keeps 3 and counts the extra pass.
    if (!to.loop) t = std::min(t, to.length);
    LayerState& ls = layers_[size_t(layer)];
    const AnimState& from = def.states[size_t(ls.state)];
    // The new state and epoch_ are written before the signals go out, so a handler that queries
    // the animator sees the state being entered. `from` was taken above because this line
    // overwrites the old index.
    ls = {s, t};
    ++epoch_;
    // A stateExited handler may destroy this animator, so stateEntered is fired only if the
    // reference still holds.
    Ref<Animator> self(this);
    stateExited(layer, from.name);
    if (self) self->stateEntered(layer, to.name);
}

void Animator::bindEvent(std::string function, EventHandler handler) {
    if (!handler) return;
    // The lookup comes before `function` is moved into the list. Binding before a controller is
    // set also works: the index stays -1 until setController fills it in.
    int index = controller_ ? controller_->eventFunctionIndex(function) : -1;
    bindings_.push_back({std::move(function), index, std::make_shared<EventHandler>(std::move(handler))});
}

// ---------------------------------------------------------------- lifecycle

void Animator::onCreate() {
    world().animators().add(*this);
    registered_ = true;
}

void Animator::onEnable() {
    // The first enable does not reset, so the parameters and states a copy took from its source
    // survive it.
    if (!needsReset_) return;
    needsReset_ = false;
    resetToDefaults();
}

// The reset waits for the next enable, so values set while disabled are replaced by the defaults
// then.
void Animator::onDisable() { needsReset_ = true; }

void Animator::onDestroy() {
    if (registered_) world().animators().remove(*this);
    registered_ = false;
}

}  // namespace eng
