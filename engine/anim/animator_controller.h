#pragma once
// An animation state machine as authored in data/animators/<name>.json. Only
// timing matters here (states, parameters, transitions, events); clips are
// drawn elsewhere. Immutable once loaded and shared by every Animator using it.
//
// {
//   "parameters": [
//     {"name": "Attack", "type": "trigger"},                 // trigger | bool | int | float
//     {"name": "LevelStatus", "type": "int", "default": 0}   // default: false / 0 / 0.0
//   ],
//   "layers": [{
//     "name": "Base",                                        // optional
//     "defaultState": "Idle",
//     "states": [
//       {"name": "Idle", "length": 1.0, "loop": true},      // loop default false
//       {"name": "Attack", "length": 0.5, "speed": 1,       // speed default 1
//        "events": [{"time": 0.25, "function": "Hit",       // time: seconds into the clip
//                    "int": 2, "float": 1.5, "string": "slash"}]}   // args optional
//     ],
//     "transitions": [
//       {"from": "Idle", "to": "Attack",
//        "conditions": [{"parameter": "Attack", "mode": "if"}]},
//       {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
//       {"from": "Any", "to": "Hurt", "canTransitionToSelf": false,
//        "conditions": [{"parameter": "Hp", "mode": "less", "threshold": 1}]}
//     ]
//   }]
// }
//
// Load-time rules (fromJson returns null and a readable message otherwise):
//  - names are unique in their list; "Any" is reserved and cannot name a state;
//  - length > 0, speed >= 0;
//  - event times lie in [0, length]; on a looping clip below length, since the
//    end of one pass is the start of the next;
//  - defaultState, from and to name states of the same layer; "Any" only as from;
//  - a transition needs conditions, an exit time, or both; Any transitions take
//    no exit time (there is no clip to measure it on);
//  - exitTime is normalised, > 0 (default 1), above 1 only on looping clips;
//    canTransitionToSelf only on Any transitions (default false);
//  - modes by parameter type: if (trigger, bool), ifNot (bool), greater / less
//    (int, float), equals / notEqual (int); threshold defaults to 0.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/json.h"

namespace eng {

enum class ParamType { Trigger, Bool, Int, Float };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One parameter's value; which field counts depends on its ParamType.
struct AnimParamValue {
    bool b = false;  // trigger or bool
    int i = 0;
    float f = 0;
};

struct AnimParameter {
    std::string name;
    ParamType type = ParamType::Bool;
    AnimParamValue defaultValue;
};

struct AnimCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    double threshold = 0;
};

struct AnimTransition {
    static constexpr int kAny = -1;
    int from = kAny;  // state index or kAny
    int to = 0;
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    double exitTime = 1;  // normalised
    bool canTransitionToSelf = false;
};

struct AnimEventDef {
    double time = 0;   // seconds into the clip
    int function = 0;  // index into AnimatorController::eventFunctions()
    int intArg = 0;
    float floatArg = 0;
    std::string stringArg;
};

struct AnimState {
    std::string name;
    double length = 1;
    bool loop = false;
    double speed = 1;
    std::vector<AnimEventDef> events;      // sorted by time; ties keep file order
    std::vector<int> conditionTransitions;  // own transitions without exit time, file order
    std::vector<int> exitTransitions;       // own transitions with exit time, file order
};

struct AnimLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    std::vector<int> anyTransitions;  // file order
    std::map<std::string, int, std::less<>> stateIndex;
};

class AnimatorController {
public:
    // Null (and a message in `error`) for malformed input; never throws.
    static std::shared_ptr<const AnimatorController> fromJson(const Json& json, std::string* error = nullptr);

    const std::vector<AnimParameter>& parameters() const { return parameters_; }
    const std::vector<AnimLayer>& layers() const { return layers_; }
    // Distinct event function names, in order of first appearance.
    const std::vector<std::string>& eventFunctions() const { return eventFunctions_; }

    // -1 when absent.
    int parameterIndex(std::string_view name) const;
    int stateIndex(int layer, std::string_view name) const;
    int eventFunctionIndex(std::string_view name) const;

private:
    std::vector<AnimParameter> parameters_;
    std::vector<AnimLayer> layers_;
    std::vector<std::string> eventFunctions_;
    std::map<std::string, int, std::less<>> parameterIndex_;
    std::map<std::string, int, std::less<>> eventFunctionIndex_;
    friend struct AnimatorControllerParser;
};

}  // namespace eng
