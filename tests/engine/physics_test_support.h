#pragma once
// Shared by the trigger tests: a component that writes down every trigger
// call it receives as "<frame> <receiver> <phase> <other>".
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace eng::testing {

using TriggerLines = std::vector<std::string>;

class TriggerRecorder : public ComponentT<TriggerRecorder> {
public:
    TriggerLines* out = nullptr;
    std::function<void(Collider2D&)> onEnter;  // optional reaction

    void onTriggerEnter(Collider2D& other) override {
        write("enter", other);
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider2D& other) override { write("stay", other); }
    void onTriggerExit(Collider2D& other) override { write("exit", other); }

private:
    void write(const char* phase, Collider2D& other) {
        out->push_back(std::to_string(world().time().frameCount) + " " + sceneObject().name() + " " + phase + " " +
                       other.sceneObject().name());
    }
};

}  // namespace eng::testing
