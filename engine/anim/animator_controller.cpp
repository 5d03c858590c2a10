/*
 * Builds an AnimatorController from JSON and answers name-to-index lookups on it. The parser reads
 * parameters first, then each layer's states, default state and transitions, because later parts
 * refer to earlier ones by name and are stored as indexes. Each step returns false after recording
 * its error, and callers pass that false straight up, so the first problem ends the parse and
 * fromJson drops the half-filled controller. The checks made here let the run-time side use
 * lengths and indexes without testing them again.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

namespace {

// Means "from whichever state" in a transition's "from". parseState refuses it as a state name, so
// the two readings cannot clash.
constexpr std::string_view kAnyState = "Any";

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::optional<ParamType> parseParamType(std::string_view s) {
    if (s == "trigger") return ParamType::Trigger;
    if (s == "bool") return ParamType::Bool;
    if (s == "int") return ParamType::Int;
    if (s == "float") return ParamType::Float;
    return std::nullopt;
}

std::optional<ConditionMode> parseMode(std::string_view s) {
    if (s == "if") return ConditionMode::If;
    if (s == "ifNot") return ConditionMode::IfNot;
    if (s == "greater") return ConditionMode::Greater;
    if (s == "less") return ConditionMode::Less;
    if (s == "equals") return ConditionMode::Equals;
    if (s == "notEqual") return ConditionMode::NotEqual;
    return std::nullopt;
}

// Rejects a mode that has no meaning for the parameter's type while loading. A trigger can only be
// tested with "if", and a float only with "greater" or "less".
bool modeFits(ConditionMode mode, ParamType type) {
    switch (mode) {
        case ConditionMode::If: return type == ParamType::Trigger || type == ParamType::Bool;
        case ConditionMode::IfNot: return type == ParamType::Bool;
        case ConditionMode::Greater:
        case ConditionMode::Less: return type == ParamType::Int || type == ParamType::Float;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual: return type == ParamType::Int;
    }
    return false;
}

// NaN has to be kept out here because it would slip through later range checks: both `length <= 0`
// and `time > length` are false for it.
bool isFiniteNumber(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

std::optional<int> asInt(const Json& v) {
    // Unsigned values are tested first because they also count as integers, and a very large one
    // read as int64_t could wrap into range. So 2147483648 is refused here, -5 goes through the
    // signed branch, and 3.0 is refused because it is stored as a floating-point number.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u <= uint64_t(std::numeric_limits<int>::max())) return int(u);
    } else if (v.is_number_integer()) {
        int64_t s = v.get<int64_t>();
        if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max()) return int(s);
    }
    return std::nullopt;
}

}  // namespace

// Reads one controller; the first problem found ends the parse with its path.
struct AnimatorControllerParser {
    // Filled in place while parsing, so after a failure it holds only part of the data and must
    // not be used.
    AnimatorController& out;
    // Meaningful only after parse() has returned false.
    std::string error;

    // Always returns false so that a check can record its message and leave in one statement. A
    // typical result is `layers[0].states[2].length: must be above 0 seconds`.
    bool fail(const std::string& where, const std::string& what) {
        error = where + ": " + what;
        return false;
    }

    // A present key must hold the right kind of value; a missing one keeps the default.
    bool optionalNumber(const Json& obj, const char* key, const std::string& where, double& value) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!isFiniteNumber(*it)) return fail(where + "." + key, "must be a number");
        value = it->get<double>();
        return true;
    }
    bool optionalBool(const Json& obj, const char* key, const std::string& where, bool& value) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return fail(where + "." + key, "must be true or false");
        value = it->get<bool>();
        return true;
    }
    bool requiredName(const Json& obj, const char* key, const std::string& where, std::string& value) {
        auto it = obj.find(key);
        // A missing key is reported against the object that should hold it, a wrong value against
        // the key itself.
        if (it == obj.end()) return fail(where, std::string("missing \"") + key + "\"");
        // The kind is tested first because reading a string out of another kind of value throws.
        if (!it->is_string() || it->get<std::string>().empty())
            return fail(where + "." + key, "must be a non-empty string");
        value = it->get<std::string>();
        return true;
    }
    // A missing key is an empty list.
    bool optionalArray(const Json& obj, const char* key, const std::string& where, const Json*& arr) {
        static const Json kEmpty = Json::array();
        auto it = obj.find(key);
        // Set before any return, so `arr` is never left null, and the static list stays valid
        // after the call.
        arr = &kEmpty;
        if (it == obj.end()) return true;
        if (!it->is_array()) return fail(where + "." + key, "must be a list");
        arr = &*it;
        return true;
    }

    bool parse(const Json& root) {
        if (!root.is_object()) return fail("animator", "must be a JSON object");
        const Json* params = nullptr;
        // Parameters come before layers because transition conditions look them up by name while
        // the layers are being read.
        if (!optionalArray(root, "parameters", "animator", params)) return false;
        for (size_t i = 0; i < params->size(); ++i)
            if (!parseParameter((*params)[i], "parameters[" + std::to_string(i) + "]")) return false;

        auto layers = root.find("layers");
        if (layers == root.end()) return fail("animator", "missing \"layers\"");
        // A controller that parses therefore has at least one layer, and parseLayer demands at
        // least one state in each.
        if (!layers->is_array() || layers->empty()) return fail("layers", "must be a non-empty list");
        for (size_t i = 0; i < layers->size(); ++i)
            if (!parseLayer((*layers)[i], i)) return false;
        return true;
    }

    bool parseParameter(const Json& j, const std::string& where) {
        if (!j.is_object()) return fail(where, "must be an object");
        AnimParameter p;
        if (!requiredName(j, "name", where, p.name)) return false;
        if (out.parameterIndex_.count(p.name)) return fail(where + ".name", "duplicate parameter " + inQuotes(p.name));
        auto type = j.find("type");
        if (type == j.end()) return fail(where, "missing \"type\"");
        // A type that is not a string ends up as nullopt too, so it gets the same message as an
        // unknown word.
        std::optional<ParamType> t = type->is_string() ? parseParamType(type->get<std::string>()) : std::nullopt;
        if (!t) return fail(where + ".type", "must be trigger, bool, int or float");
        p.type = *t;
        auto def = j.find("default");
        // Without "default" the parameter keeps the value AnimParameter starts with. A default of
        // the wrong kind is an error, not a conversion.
        if (def != j.end()) {
            const std::string w = where + ".default";
            switch (p.type) {
                // A trigger may start out set: it takes true or false just as a bool does.
                case ParamType::Trigger:
                case ParamType::Bool:
                    if (!def->is_boolean()) return fail(w, "must be true or false");
                    p.defaultValue.b = def->get<bool>();
                    break;
                case ParamType::Int: {
                    std::optional<int> v = asInt(*def);
                    if (!v) return fail(w, "must be a whole number");
                    p.defaultValue.i = *v;
                    break;
                }
                case ParamType::Float:
                    if (!isFiniteNumber(*def)) return fail(w, "must be a number");
                    p.defaultValue.f = def->get<float>();
                    break;
            }
        }
        // The index is the list's size before the push, so the first parameter gets 0. The name
        // must be copied into the map before `p` is moved away on the next line.
        out.parameterIndex_.emplace(p.name, int(out.parameters_.size()));
        out.parameters_.push_back(std::move(p));
        return true;
    }

    bool parseLayer(const Json& j, size_t li) {
        const std::string where = "layers[" + std::to_string(li) + "]";
        if (!j.is_object()) return fail(where, "must be an object");
        AnimLayer layer;
        // Stands in when the layer has no "name", so the second layer becomes "layer 1". Unlike
        // state names, a given name may be empty or repeated, as the parser does not look layers
        // up by it.
        layer.name = "layer " + std::to_string(li);
        if (auto n = j.find("name"); n != j.end()) {
            if (!n->is_string()) return fail(where + ".name", "must be a string");
            layer.name = n->get<std::string>();
        }
        auto states = j.find("states");
        if (states == j.end()) return fail(where, "missing \"states\"");
        if (!states->is_array() || states->empty()) return fail(where + ".states", "must be a non-empty list");
        for (size_t i = 0; i < states->size(); ++i)
            if (!parseState((*states)[i], where + ".states[" + std::to_string(i) + "]", layer)) return false;

        auto def = j.find("defaultState");
        if (def == j.end()) return fail(where, "missing \"defaultState\"");
        if (!def->is_string()) return fail(where + ".defaultState", "must be a state name");
        // This works only after every state has been read, since the states fill the map. The
        // default may therefore name any state of the layer, wherever it stands in the list.
        auto ds = layer.stateIndex.find(def->get<std::string>());
        if (ds == layer.stateIndex.end())
            return fail(where + ".defaultState", "no state named " + inQuotes(def->get<std::string>()));
        layer.defaultState = ds->second;

        const Json* transitions = nullptr;
        // Transitions come last because each is resolved to state indexes and also added to lists
        // inside its source state.
        if (!optionalArray(j, "transitions", where, transitions)) return false;
        for (size_t i = 0; i < transitions->size(); ++i)
            if (!parseTransition((*transitions)[i], where + ".transitions[" + std::to_string(i) + "]", layer))
                return false;
        // The layer joins the controller only when complete. The indexes stored in it are local to
        // the layer, so moving it does not disturb them.
        out.layers_.push_back(std::move(layer));
        return true;
    }

    bool parseState(const Json& j, const std::string& where, AnimLayer& layer) {
        if (!j.is_object()) return fail(where, "must be an object");
        AnimState s;
        if (!requiredName(j, "name", where, s.name)) return false;
        if (s.name == kAnyState) return fail(where + ".name", "\"Any\" is reserved for Any-state transitions");
        // State names need to be unique within their layer only; two layers may both have an
        // "Idle".
        if (layer.stateIndex.count(s.name)) return fail(where + ".name", "duplicate state " + inQuotes(s.name));
        auto len = j.find("length");
        if (len == j.end()) return fail(where, "missing \"length\"");
        // The length must be above 0 because it is used as a divisor, in normalizedTime for one.
        if (!isFiniteNumber(*len) || len->get<double>() <= 0) return fail(where + ".length", "must be above 0 seconds");
        s.length = len->get<double>();
        // Length and loop must both be known before the events are read, since parseEvent checks
        // event times against them.
        if (!optionalBool(j, "loop", where, s.loop)) return false;
        if (!optionalNumber(j, "speed", where, s.speed)) return false;
        // Zero is allowed and holds the state at its current time, so only transitions without an
        // exit time can then end it in the usual way.
        if (s.speed < 0) return fail(where + ".speed", "must not be negative");

        const Json* events = nullptr;
        if (!optionalArray(j, "events", where, events)) return false;
        for (size_t i = 0; i < events->size(); ++i)
            if (!parseEvent((*events)[i], where + ".events[" + std::to_string(i) + "]", s)) return false;
        // Events may be listed in any order but are fired in time order. The sort is stable so
        // that equal times keep file order: 0.5, 0.2, 0.5 becomes 0.2, then the first 0.5, then
        // the second.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimEventDef& a, const AnimEventDef& b) { return a.time < b.time; });

        // The name goes into the map before `s` is moved into the list, and the size before that
        // push is the state's index.
        layer.stateIndex.emplace(s.name, int(layer.states.size()));
        layer.states.push_back(std::move(s));
        return true;
    }

    bool parseEvent(const Json& j, const std::string& where, AnimState& s) {
        if (!j.is_object()) return fail(where, "must be an object");
        AnimEventDef e;
        auto time = j.find("time");
        if (time == j.end()) return fail(where, "missing \"time\"");
        if (!isFiniteNumber(*time)) return fail(where + ".time", "must be a number");
        e.time = time->get<double>();
        // Both ends are allowed here. In a clip of 0.8 seconds that does not loop, an event at
        // exactly 0.8 is valid and belongs to the moment the end is reached.
        if (e.time < 0 || e.time > s.length) return fail(where + ".time", "must lie within the clip (0 to length)");
        // On a looping clip the end of one pass is the start of the next, so an event at 0.8 of
        // 0.8 seconds would be the same moment as one at 0.
        if (s.loop && e.time >= s.length)
            return fail(where + ".time", "must be below the length of a looping clip (use 0 for its start)");
        std::string function;
        if (!requiredName(j, "function", where, function)) return false;
        // Function names are numbered across the whole controller, not per state. A second event
        // that calls "Shoot", even in another layer, reuses the first one's index, so one binding
        // can serve them all.
        auto fi = out.eventFunctionIndex_.find(function);
        if (fi == out.eventFunctionIndex_.end()) {
            fi = out.eventFunctionIndex_.emplace(function, int(out.eventFunctions_.size())).first;
            out.eventFunctions_.push_back(function);
        }
        e.function = fi->second;
        if (auto v = j.find("int"); v != j.end()) {
            std::optional<int> i = asInt(*v);
            if (!i) return fail(where + ".int", "must be a whole number");
            e.intArg = *i;
        }
        // Read as a double because optionalNumber works on doubles, then narrowed. A missing
        // "float" gives 0.
        double f = 0;
        if (!optionalNumber(j, "float", where, f)) return false;
        e.floatArg = float(f);
        if (auto v = j.find("string"); v != j.end()) {
            if (!v->is_string()) return fail(where + ".string", "must be a string");
            e.stringArg = v->get<std::string>();
        }
        s.events.push_back(std::move(e));
        return true;
    }

    bool parseTransition(const Json& j, const std::string& where, AnimLayer& layer) {
        if (!j.is_object()) return fail(where, "must be an object");
        AnimTransition t;
        std::string from, to;
        if (!requiredName(j, "from", where, from) || !requiredName(j, "to", where, to)) return false;
        // For "Any", t.from keeps its initial value, which the later checks compare with
        // AnimTransition::kAny. Any other name must be a state of this same layer.
        if (from != kAnyState) {
            auto it = layer.stateIndex.find(from);
            if (it == layer.stateIndex.end()) return fail(where + ".from", "no state named " + inQuotes(from));
            t.from = it->second;
        }
        // "Any" as a target fails here as well, since no state can bear that name.
        auto target = layer.stateIndex.find(to);
        if (target == layer.stateIndex.end()) return fail(where + ".to", "no state named " + inQuotes(to));
        t.to = target->second;

        const Json* conditions = nullptr;
        if (!optionalArray(j, "conditions", where, conditions)) return false;
        for (size_t i = 0; i < conditions->size(); ++i)
            if (!parseCondition((*conditions)[i], where + ".conditions[" + std::to_string(i) + "]", t)) return false;

        if (!optionalBool(j, "hasExitTime", where, t.hasExitTime)) return false;
        if (!optionalNumber(j, "exitTime", where, t.exitTime)) return false;
        if (!optionalBool(j, "canTransitionToSelf", where, t.canTransitionToSelf)) return false;
        // Refusing exit times on Any transitions also guarantees that t.from is a real state index
        // wherever hasExitTime is true, which the lookup below depends on.
        if (t.from == AnimTransition::kAny) {
            if (t.hasExitTime) return fail(where, "Any transitions cannot use an exit time");
        } else if (t.canTransitionToSelf) {
            return fail(where + ".canTransitionToSelf", "applies to Any transitions only");
        }
        // With neither, the transition would count as fulfilled at once and the source state would
        // be left as soon as it was entered.
        if (!t.hasExitTime && t.conditions.empty()) return fail(where, "needs conditions or an exit time");
        if (t.hasExitTime) {
            const AnimState& s = layer.states[size_t(t.from)];
            if (t.exitTime <= 0) return fail(where + ".exitTime", "must be above 0");
            // An exit time counts passes of the clip: 0.75 on a 0.4 second clip is due at 0.3
            // seconds, and 2.5 halfway through the third pass. A clip that stops at its length
            // would never get past 1.
            if (t.exitTime > 1 && !s.loop)
                return fail(where + ".exitTime", "above 1 needs a looping clip (" + inQuotes(s.name) + " holds its end)");
        }

        // The lists hold positions in layer.transitions instead of pointers, so they stay right
        // when that vector grows. Each transition goes into exactly one of the three lists, and
        // each list keeps file order, which decides which transition is tried first.
        int index = int(layer.transitions.size());
        if (t.from == AnimTransition::kAny) layer.anyTransitions.push_back(index);
        else if (t.hasExitTime) layer.states[size_t(t.from)].exitTransitions.push_back(index);
        else layer.states[size_t(t.from)].conditionTransitions.push_back(index);
        layer.transitions.push_back(std::move(t));
        return true;
    }

    bool parseCondition(const Json& j, const std::string& where, AnimTransition& t) {
        if (!j.is_object()) return fail(where, "must be an object");
        AnimCondition c;
        std::string param, mode;
        if (!requiredName(j, "parameter", where, param) || !requiredName(j, "mode", where, mode)) return false;
        // Conditions store the parameter's index, which is also its place in an animator's
        // params_, so no name lookup is needed when they are tested.
        int pi = out.parameterIndex(param);
        if (pi < 0) return fail(where + ".parameter", "no parameter named " + inQuotes(param));
        c.parameter = pi;
        std::optional<ConditionMode> m = parseMode(mode);
        if (!m) return fail(where + ".mode", "must be if, ifNot, greater, less, equals or notEqual");
        c.mode = *m;
        // This runs after both the parameter and the mode are known, since neither is wrong by
        // itself: "greater" is fine for an int but not for a bool.
        if (!modeFits(c.mode, out.parameters_[size_t(pi)].type))
            return fail(where + ".mode", inQuotes(mode) + " does not apply to parameter " + inQuotes(param));
        // A missing threshold counts as 0, so "greater" alone means above zero. "if" and "ifNot"
        // have no need of one.
        double threshold = 0;
        if (!optionalNumber(j, "threshold", where, threshold)) return false;
        c.threshold = threshold;
        t.conditions.push_back(c);
        return true;
    }
};

// On failure the result is null and `error`, if given, receives the path and reason; on success
// `error` is left untouched. The controller is handed out as const, so many animators can share
// one without changing it for each other.
std::shared_ptr<const AnimatorController> AnimatorController::fromJson(const Json& json, std::string* error) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerParser parser{*controller, {}};
    if (!parser.parse(json)) {
        if (error) *error = parser.error;
        return nullptr;
    }
    return controller;
}

// Also used during the parse, where it finds only the parameters read so far.
int AnimatorController::parameterIndex(std::string_view name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::stateIndex(int layer, std::string_view name) const {
    // The negative test must come before the cast, which would turn -1 into a huge index. A bad
    // layer and an unknown name both give -1.
    if (layer < 0 || size_t(layer) >= layers_.size()) return -1;
    const auto& map = layers_[size_t(layer)].stateIndex;
    auto it = map.find(name);
    return it == map.end() ? -1 : it->second;
}

// The index holds for this controller only, so whoever stores it has to look it up again after a
// swap, as Animator::setController does.
int AnimatorController::eventFunctionIndex(std::string_view name) const {
    auto it = eventFunctionIndex_.find(name);
    return it == eventFunctionIndex_.end() ? -1 : it->second;
}

}  // namespace eng
