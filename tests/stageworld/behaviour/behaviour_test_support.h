#pragma once
// Behaviours that write what happens to them into a shared log, and an
// entity with an animated body whose clip lands its event after `hit` seconds.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "stageworld/behaviour/animator_event_dispatcher.h"
#include "stageworld/behaviour/entity_behaviour.h"
#include "tests/stageworld/stage_test_support.h"

namespace sw::testing {

using Log = std::vector<std::string>;

class RecordingBehaviour : public EntityBehaviourT<RecordingBehaviour> {
public:
    RecordingBehaviour(std::string n, std::shared_ptr<Log> log) : m_log(std::move(log)) { name = std::move(n); }
    void Begin() override { m_log->push_back(name + ".Begin"); }
    void Tick() override { m_log->push_back(name + ".Tick"); }
    void End() override { m_log->push_back(name + ".End"); }
    // A lock taken and given back by the test, as an animation would.
    void lock() { setLocked(true); }
    void unlock() { setLocked(false); }

private:
    std::shared_ptr<Log> m_log;
};

class OtherBehaviour : public EntityBehaviourT<OtherBehaviour> {};

// "Act" (a trigger) and "Hold" (a bool) each play a clip whose event, at
// `hit` seconds, dispatches slot 0.
inline std::string actionController(float hit = 0.25f, float length = 0.5f) {
    const std::string h = std::to_string(hit), l = std::to_string(length);
    return R"({"parameters": [{"name": "Act", "type": "trigger"}, {"name": "Hold", "type": "bool"}],
      "layers": [{"defaultState": "Idle",
        "states": [{"name": "Idle", "length": 1, "loop": true},
                   {"name": "Act", "length": )" + l + R"(, "events": [{"time": )" + h + R"(, "function": "EventDispatchIndex", "int": 0}]},
                   {"name": "Hold", "length": )" + l + R"(, "loop": true, "events": [{"time": )" + h + R"(, "function": "EventDispatchIndex", "int": 0}]}],
        "transitions": [{"from": "Idle", "to": "Act", "conditions": [{"parameter": "Act", "mode": "if"}]},
                        {"from": "Act", "to": "Idle", "hasExitTime": true, "exitTime": 1},
                        {"from": "Idle", "to": "Hold", "conditions": [{"parameter": "Hold", "mode": "if"}]},
                        {"from": "Hold", "to": "Idle", "conditions": [{"parameter": "Hold", "mode": "ifNot"}]}]}]})";
}

struct AnimatedEntity {
    eng::SceneObject* root = nullptr;
    eng::SceneObject* body = nullptr;
    eng::Animator* animator = nullptr;
    AnimatorEventDispatcher* dispatcher = nullptr;
};

inline AnimatedEntity makeAnimatedEntity(eng::World& w, const std::string& controller = actionController()) {
    AnimatedEntity e;
    e.root = &w.create("Entity");
    e.body = &w.create("Body", &e.root->transform());
    e.animator = &e.body->addComponent<eng::Animator>();
    e.animator->setController(controllerFromJson(controller));
    e.dispatcher = &e.body->addComponent<AnimatorEventDispatcher>();
    return e;
}

}  // namespace sw::testing
